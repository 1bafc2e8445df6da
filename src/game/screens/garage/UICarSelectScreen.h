#pragma once

#include "ui/screens/KelvoScreenBase.h"
#include "engine/scene/Template.h"

#include <vector>

class ScrollView;
class UICarScrollerItem;

/// Every car of the catalogue, to choose from.
class UICarSelectScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UICarSelectScreen>& a_fields);

    void RefreshContent(const Boxed& a_payload) override;

private:
    Handle<ScrollView> m_scrollRect;
    Asset<Template> m_itemTemplate;

    std::vector<Handle<UICarScrollerItem>> m_scrollerItems;
};
