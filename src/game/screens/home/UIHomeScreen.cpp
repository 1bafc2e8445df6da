#include "game/screens/home/UIHomeScreen.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/career/CurrencyManager.h"
#include "game/screens/MenuSounds.h"
#include "game/screens/UIUtils.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIHomeScreen);

void UIHomeScreen::Describe(Fields<UIHomeScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_playerCarImage).FIELD(m_loadingScreen).FIELD(m_hardDifficultyModeMarker);
    a_fields.FIELD(m_debugModeButtons).FIELD(m_buildVersionText).METHOD(OnRaceButtonPressed);
}

void UIHomeScreen::Init() {
    KelvoScreenBase::Init();
    Game::Current().OnGameDifficultySet.Add(this, &UIHomeScreen::SetupDifficultyMarkers);
}

void UIHomeScreen::Open() {
    KelvoScreenBase::Open();
    m_loadingScreen->SetActive(false);
    SetupDifficultyMarkers();
    m_debugModeButtons->SetActive(false);
}

void UIHomeScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    m_playerCarImage->SetSprite(UIUtils::CarPicture(Game::Current().PlayerCar()));
    Game::Current().GetCurrencyManager().AddStartingCurrency();
}

void UIHomeScreen::OnWillTransitionIn() {
    KelvoScreenBase::OnWillTransitionIn();
    SubscribeTo(KelvoUIEventCode::PopupHasTransitionedIn, {this, &UIHomeScreen::OnPopupHasTransitionedIn});
    StartMainTheme();
}

void UIHomeScreen::OnUpdate() {
    // A player looks at the menu for a while before a race: time to make ready what the boot had no time for. Only
    // after a frame that showed nothing new, so that what moves, as the loading bar going or a screen coming in, does
    // not stutter. Hidden, it goes on living under the race, which has no time to lend.
    RenderSystem& renderer = RenderSystem::Current();
    if (IsOpen() && !renderer.GetStatistics().drawn) renderer.Prepare(RenderPreparation::k_secondsEachFrame);
}

void UIHomeScreen::OnRaceButtonPressed() {
    UIUtils::Screens().OpenScreen(ScreenNames::EventSelectScreen);
}

void UIHomeScreen::SetupDifficultyMarkers() {
    const bool isEasy = Game::IsEasyDifficulty();
    m_hardDifficultyModeMarker->SetActive(!isEasy);
    m_buildVersionText->SetColor(isEasy ? k_white : k_black);
}

void UIHomeScreen::OnPopupHasTransitionedIn(EnumValue /*a_code*/, const Boxed& a_sender) {
    const auto* popup = a_sender.Target<KelvoScreenBase>();
    if (popup && popup->PopupName() == PopupNames::StageIntroPopup) m_loadingScreen->SetActive(false);
}
