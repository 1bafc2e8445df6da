/*
 * Shows one car on its card and, when clicked, makes it the player's car and leaves the screen.
 * Init must come before a click, which reads the car it stored.
 */
#include "game/screens/garage/UICarScrollerItem.h"

#include "game/Game.h"
#include "game/screens/UIUtils.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UICarScrollerItem);

void UICarScrollerItem::Describe(Fields<UICarScrollerItem>& a_fields) {
    a_fields.Base<Component>().FIELD(m_carImage).FIELD(m_carName).FIELD(m_selectedMarker).METHOD(OnClick);
}

void UICarScrollerItem::Init(const CarData& a_carData) {
    m_carData = &a_carData;
    m_carImage->SetSprite(UIUtils::CarPicture(m_carData));
    m_carName->SetText(a_carData.Name());
    // Compares addresses, so the card must be given the catalogue's own entry; an equal copy would
    // not be marked.
    if (m_selectedMarker) m_selectedMarker->SetActive(Game::Current().PlayerCar() == m_carData);
}

void UICarScrollerItem::OnClick() {
    Game::Current().SetPlayerCar(m_carData->Guid());
    KelvoScreenManager& screens = UIUtils::Screens();
    const KelvoScreenBase* previous = screens.PreviousScreen();
    // Falls back to the home screen when there is no screen to return to.
    screens.OpenScreen(previous ? previous->ScreenName() : ScreenNames::HomeScreen);
}
