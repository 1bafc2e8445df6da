#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/lists/KelvoScrollRect.h"
#include "ui/lists/KelvoScrollerItem.h"

class KelvoImage;
class KelvoTextPro;

// How to fill a recycling list from data: the list hands its rows to each pooled item, and an item shows the row of
// its index in its element.

struct KelvoGameInfo {
    std::string name;
    std::string iconAssetLocation;  ///< a sprite's resource path
    std::string iosStoreLink;
    std::string androidStoreLink;
};

using DemoRows = std::shared_ptr<const std::vector<KelvoGameInfo>>;

class DemoScrollRectElement final : public Component {
public:
    static void Describe(Fields<DemoScrollRectElement>& a_fields);

    /// A row without a name changes nothing, and one without an icon keeps the picture.
    void RefreshData(const KelvoGameInfo& a_info) const;

private:
    Handle<KelvoTextPro> mDemoText;
    Handle<KelvoImage> mDemoImage;
};

class DemoScrollRectItem final : public KelvoScrollerItem {
public:
    static void Describe(Fields<DemoScrollRectItem>& a_fields);

    void Init(DemoRows a_data) { m_data = std::move(a_data); }
    void OnIndexChanged(int a_index) override;
    /// Ignores an index that has no row.
    void RefreshData(int a_index) const;

private:
    Handle<DemoScrollRectElement> m_demoElement;
    DemoRows m_data;
};

class DemoScrollRect final : public KelvoScrollRect {
public:
    void Init(DemoRows a_data);
    void Init();

private:
    void OnItemInstantiated(KelvoScrollerItem& a_item) override;
    void OnItemDestroyed(KelvoScrollerItem& a_item) override;

    std::vector<Handle<DemoScrollRectItem>> m_scrollItems;
    DemoRows m_demoData;
};
