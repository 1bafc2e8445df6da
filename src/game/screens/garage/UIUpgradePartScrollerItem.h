/*
 * Declares an upgrade button that holds an upgrade's address, the level owned and the cost of the
 * next. Init must run before Refresh, which uses the upgrade without a check.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

class KelvoImage;
class KelvoTextPro;
class UpgradeData;

/// The button that buys the next level of one stat for the player's car.
class UIUpgradePartScrollerItem : public Component {
public:
    static void Describe(Fields<UIUpgradePartScrollerItem>& a_fields);

    void Init(const UpgradeData& a_upgradeData, int a_currentLevel);
    void Refresh();
    void OnItemPressed();

private:
    // The cost that stands for no further level. It is also the starting value, so a press before
    // Init does nothing.
    static constexpr int k_topLevelCost = -1;

    bool CanAfford() const;
    void Buy();

    Handle<SceneObject> m_upgradeInfoContainer;
    Handle<KelvoTextPro> m_maxLevel;
    Handle<KelvoTextPro> m_statDelta;
    Handle<KelvoTextPro> m_cost;
    Handle<KelvoImage> m_backgroundImage;
    Color m_canAffordColour;
    Color m_canNotAffordColour;

    const UpgradeData* m_upgradeData = nullptr;
    int m_playerUpgradeLevel = 1;
    int m_costToUpgrade = k_topLevelCost;
};
