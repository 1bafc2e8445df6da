/*
 * Shows the player's car with a name, a value and a button for each upgrade, matched by their
 * index in the catalogue. RefreshContent builds the page and finishes with RefreshStatValues,
 * which also runs alone whenever the car is upgraded. The screen listens for upgrades just between
 * Open and Close.
 */
#include "game/screens/garage/UIUpgradeScreen.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utilities/StringExtensions.h"
#include "game/Game.h"
#include "game/screens/UIUtils.h"
#include "game/screens/garage/UIUpgradePartScrollerItem.h"
#include "ui/helpers/Markers.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIUpgradeScreen);

namespace {

// The order found here decides which label belongs to which upgrade, so it must match the
// catalogue's.
std::vector<Handle<KelvoTextPro>> LabelsUnder(SceneObject& a_container) {
    const auto labels = a_container.GetComponentsInChildren<KelvoTextPro>();
    return {labels.begin(), labels.end()};
}

}  // namespace

void UIUpgradeScreen::Describe(Fields<UIUpgradeScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_playerCarImage).FIELD(m_upgradeStatTextNamesContainer);
    a_fields.FIELD(m_upgradeStatValuesContainer).FIELD(m_upgradeButtonsContainer).FIELD(m_itemTemplate);
}

void UIUpgradeScreen::Open() {
    KelvoScreenBase::Open();
    Game::Current().OnCarUpgraded.Add(this, &UIUpgradeScreen::OnCarUpgraded);
}

void UIUpgradeScreen::Close() {
    KelvoScreenBase::Close();
    // Undoes the Add in Open; otherwise each reopening would add another call for every upgrade.
    Game::Current().OnCarUpgraded.RemoveAll(this);
}

void UIUpgradeScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    const Game& game = Game::Current();
    m_playerCarImage->SetSprite(UIUtils::CarPicture(game.PlayerCar()));
    m_upgradeStatNames = LabelsUnder(*m_upgradeStatTextNamesContainer);
    m_upgradeStatValues = LabelsUnder(*m_upgradeStatValuesContainer);

    // A view and not a copy, so the catalogue must stay in place while the screen uses it. Until
    // this is set the view is empty, and RefreshStatValues does nothing.
    m_upgradeDatas = game.GetUpgradeDataList().UpgradeDatas();
    m_scrollerItems.resize(m_upgradeDatas.size());
    for (std::size_t i = 0; i < m_upgradeDatas.size(); ++i) {
        const UpgradeType type = m_upgradeDatas[i].GetUpgradeType();
        // Throws when the template has fewer labels than there are upgrades, instead of reading
        // past the end.
        m_upgradeStatNames.at(i)->SetText(StringExtensions::ToUpper(EnumName(type)));
        UIUpgradePartScrollerItem& item =
            UIUtils::FillSlot(m_scrollerItems[i], *m_itemTemplate, *m_upgradeButtonsContainer);
        // Named for its upgrade, as the prices on the buttons can be alike.
        item.Object().SetName(std::string(EnumName(type)));
        item.Init(m_upgradeDatas[i], game.GetCurrentCarUpgradeLevel(type));
    }
    RefreshStatValues();
}

void UIUpgradeScreen::RefreshStatValues() {
    for (std::size_t i = 0; i < m_upgradeDatas.size(); ++i) {
        const int value = Game::Current().GetCurrentPlayerCarStatWithUpgrades(m_upgradeDatas[i].GetUpgradeType());
        m_upgradeStatValues.at(i)->SetText(ToText(value));
        // One purchase affects the other buttons too: with 900 coins and two upgrades at 500,
        // buying one leaves 400, and the other must change to its unaffordable colour.
        m_scrollerItems[i]->Refresh();
    }
}
