/*
 * Shows the price and gain of a stat's next level and buys it when pressed. Init stores the
 * upgrade and the level owned, and Refresh works out the rest from them and the current coins.
 * After a purchase the button reads its new level back from the game and starts over from Init.
 */
#include "game/screens/garage/UIUpgradePartScrollerItem.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/analytics/Analytics.h"
#include "game/career/CurrencyManager.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/common/UIGenericInfoPopup.h"
#include "ui/helpers/Markers.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIUpgradePartScrollerItem);

void UIUpgradePartScrollerItem::Describe(Fields<UIUpgradePartScrollerItem>& a_fields) {
    a_fields.Base<Component>().FIELD(m_upgradeInfoContainer).FIELD(m_maxLevel).FIELD(m_statDelta).FIELD(m_cost);
    a_fields.FIELD(m_backgroundImage).FIELD(m_canAffordColour).FIELD(m_canNotAffordColour).METHOD(OnItemPressed);
}

void UIUpgradePartScrollerItem::Init(const UpgradeData& a_upgradeData, int a_currentLevel) {
    m_upgradeData = &a_upgradeData;
    m_playerUpgradeLevel = a_currentLevel;
    Refresh();
}

void UIUpgradePartScrollerItem::Refresh() {
    const int nextLevel = m_playerUpgradeLevel + 1;
    // A car at level 3 is shown the cost and gain of level 4. The cost is kept, so a press charges
    // the price last shown.
    m_costToUpgrade = m_upgradeData->GetUpgradeCost(nextLevel);
    const bool isAtTop = m_costToUpgrade == k_topLevelCost;
    m_upgradeInfoContainer->SetActive(!isAtTop);
    m_maxLevel->Object().SetActive(isAtTop);
    if (!isAtTop) {
        m_statDelta->SetText(Format("+{0}", m_upgradeData->GetStatDelta(nextLevel)));
        m_cost->SetText(ToText(m_costToUpgrade, "N0"));
    }
    m_backgroundImage->SetColor(CanAfford() ? m_canAffordColour : m_canNotAffordColour);
}

void UIUpgradePartScrollerItem::OnItemPressed() {
    // Must come first: the top level's cost of -1 would pass CanAfford, and buying at it would add
    // a coin.
    if (m_costToUpgrade == k_topLevelCost) return;
    if (CanAfford()) return Buy();
    PlayUISound(AudioNames::SFXName::ButtonPress2, 0.5f);
    UIGenericInfoPopup::Show("Not Enough Coins!", "You do not have enough Coins to purchase this upgrade.");
}

bool UIUpgradePartScrollerItem::CanAfford() const {
    return Game::Current().GetCurrencyManager().Coins() >= m_costToUpgrade;
}

void UIUpgradePartScrollerItem::Buy() {
    Game& game = Game::Current();
    const UpgradeType type = m_upgradeData->GetUpgradeType();
    // Taken before the upgrade, since Init at the end replaces the stored cost while the analytics
    // need the price paid.
    const int price = m_costToUpgrade;
    const int newLevel = m_playerUpgradeLevel + 1;

    PlayUISound(AudioNames::SFXName::UpgradeCar, 0.5f);
    // The coins go before the level rises, so any refresh set off by the upgrade already sees the
    // lower balance.
    game.GetCurrencyManager().UpdateCurrency(CurrencyType::Coins, -price, Format("Level {0}", newLevel),
                                             Format("{0} Upgrade", type));
    game.UpgradeCurrentCar(type);
    Analytics::Cars::CarUpgrade(game.PlayerCar()->Name(), price, type, newLevel, game.GetCurrentCarNumUpgrades());
    // Refresh alone would reuse the old level and offer the level just bought again.
    Init(*m_upgradeData, game.GetCurrentCarUpgradeLevel(type));
}
