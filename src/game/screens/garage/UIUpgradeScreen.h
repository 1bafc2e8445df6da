#pragma once

#include <span>
#include <vector>

#include "engine/scene/Template.h"
#include "ui/screens/KelvoScreenBase.h"

class KelvoImage;
class KelvoTextPro;
class UIUpgradePartScrollerItem;
class UpgradeData;

/// The player's car, its stats and a button to raise each. The template has a name and a value label for every entry
/// of the upgrade catalogue.
class UIUpgradeScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UIUpgradeScreen>& a_fields);

    void Open() override;
    void Close() override;
    void RefreshContent(const Boxed& a_payload) override;

    void RefreshStatValues();
    void OnCarUpgraded() { RefreshStatValues(); }

private:
    Handle<KelvoImage> m_playerCarImage;
    Handle<SceneObject> m_upgradeStatTextNamesContainer;
    Handle<SceneObject> m_upgradeStatValuesContainer;
    Handle<SceneObject> m_upgradeButtonsContainer;
    Asset<Template> m_itemTemplate;

    std::vector<Handle<KelvoTextPro>> m_upgradeStatNames;
    std::vector<Handle<KelvoTextPro>> m_upgradeStatValues;
    std::vector<Handle<UIUpgradePartScrollerItem>> m_scrollerItems;
    std::span<const UpgradeData> m_upgradeDatas;
};
