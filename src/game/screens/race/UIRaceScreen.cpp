/*
 * Connects the race's events and the player's buttons to the race screen. Init subscribes to the
 * start and state events for good, while Open adds the finish, rewind and car events and Close
 * removes them through StopListening. Button handlers pass requests to the race manager, and its
 * state changes come back through OnRaceStateChange to reset the display. Handlers share the
 * throttle flag, which remembers a held button, and the saved time scale, which is set only while
 * the pause cover is up. Init has to run before Open, since it sets m_raceManager.
 */
#include "game/screens/race/UIRaceScreen.h"

#include "engine/animation/animator/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Time.h"
#include "game/Game.h"
#include "game/career/CurrencyManager.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/race/UICarStatsPanelDebug.h"
#include "game/screens/race/UIRevCounterDial.h"
#include "game/tutorial/FTUEManager.h"
#include "race/session/RaceManager.h"
#include "ui/controls/KelvoButton.h"
#include "ui/displays/SpinnerElement.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

using AudioNames::SFXGroup;
using AudioNames::SFXName;

namespace {

/// Undoes what a pause or a finish has left behind.
void ResetRaceSounds(AudioManager& a_audio) {
    // OnPlayerFinishedRace starts this sound as a loop, so it plays on until it is stopped here.
    a_audio.StopLoopingSFX(SFXName::CheeringLoop);
    a_audio.SetSFXMixerGroupVolumeToDefault(SFXGroup::CarEngine);
    a_audio.SetSFXMixerGroupVolumeToDefault(SFXGroup::Race);
}

}  // namespace

REGISTER_TYPE(UIRaceScreen);

void UIRaceScreen::Describe(Fields<UIRaceScreen>& a_fields) {
    a_fields.Base<FTUEScreenBase>().FIELD(m_coinsText).FIELD(m_countdownText).FIELD(m_raceTimeText);
    a_fields.FIELD(m_personalBestTimeText).FIELD(m_personalBestTimeContent).FIELD(m_trackName);
    a_fields.FIELD(m_eventInfoContainer).FIELD(m_eventStageNumberText).FIELD(m_eventStageNumberTotalText);
    a_fields.FIELD(m_opponentContainer).FIELD(m_opponentName).FIELD(m_opponentCarName);
    a_fields.FIELD(m_revCounters).FIELD(m_revCounterBG).FIELD(m_revCounterDial);
    a_fields.FIELD(m_playerCarGear).FIELD(m_playerCarRPM).FIELD(m_playerCarSpeed).FIELD(m_throttleButtonImage);
    a_fields.FIELD(m_rewindImage).FIELD(m_rewindingSpinner).FIELD(m_rewindButton).FIELD(m_rewindButtonEffects);
    a_fields.FIELD(m_rewindPipsContainer).FIELD(m_rewindPipsActiveColour).FIELD(m_rewindPipsInactiveColour);
    a_fields.FIELD(m_carStatEditButton).FIELD(m_carStatsPanel).FIELD(m_raceEndWaitingForOpponent);
    a_fields.FIELD(m_pausedOverlay).FIELD(m_raceFeedbackController);
    a_fields.METHOD(OnThrottleDown).METHOD(OnThrottleUp).METHOD(OnRewindButtonPressed).METHOD(OnPauseButtonPressed);
    a_fields.METHOD(OnHomeButtonPressed).METHOD(OnCarStatsButtonPressed).METHOD(OnResetButtonPressed);
    a_fields.METHOD(SetCameraIndex);
}

void UIRaceScreen::Init() {
    FTUEScreenBase::Init();
    m_raceManager = &Game::Current().GetRaceManager();
    m_countdownText->Object().SetActive(false);
    m_rewindButton->SetTargetGraphic(m_rewindButton->GetComponentInChildren<KelvoImage>());
    m_rewindButtonCanvasGroup = m_rewindButton->GetComponent<CanvasGroup>();
    // StopListening leaves these two alone, so they still arrive after Close. A second Init would
    // add them again.
    m_raceManager->OnRaceStartEvent.Add(this, &UIRaceScreen::OnRaceStart);
    m_raceManager->OnRaceStateChange.Add(this, &UIRaceScreen::OnRaceStateChange);
}

void UIRaceScreen::Open() {
    FTUEScreenBase::Open();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllMusic();

    const Game& game = Game::Current();
    m_coinsText->SetText(ToText(game.GetCurrencyManager().Coins()));
    m_raceTimeText->SetText(FormatRaceTime(0.0f));
    m_rewindImage->Object().SetActive(false);
    m_raceEndWaitingForOpponent->SetActive(false);
    // Also restores the time scale if the pause cover was still up.
    HideCovers();
    // The stat editor is offered only outside a career stage.
    m_carStatEditButton->Object().SetActive(!game.GetRaceEventManager().IsRacingStage());

    // Drops whatever an earlier Open attached, so that opening twice does not make one event call
    // its handler twice.
    StopListening();
    m_raceManager->OnPlayerFinishedRace.Add(this, &UIRaceScreen::OnPlayerFinishedRace);
    m_raceManager->OnRewindAvailabilityStateChange.Add(this, &UIRaceScreen::OnRewindAvailabilityStateChange);
    // The player's car may not exist yet, so a routine waits for it and then attaches its events.
    m_carCallbackRoutine = StartRoutine(ListenToPlayerCar());

    // Hidden until the player has completed the tutorial flow that teaches rewinding.
    m_rewindButton->Object().SetActive(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::RewindMechanic));
    SetUpRewindPips();
    UpdateRewindPipsColours();
}

void UIRaceScreen::Close() {
    FTUEScreenBase::Close();
    // The time scale is shared by the whole game. Leaving while paused without this would keep it
    // at zero on the next screen.
    HideCovers();
    if (AudioManager* audio = AudioManager::Instance()) ResetRaceSounds(*audio);
    // StopListening uses the race manager unchecked, and the handle is empty until Init.
    if (m_raceManager) StopListening();
}

Routine UIRaceScreen::ListenToPlayerCar() {
    co_await Until([this] { return m_raceManager->PlayerCar() != nullptr; });
    RaceCar& car = *m_raceManager->PlayerCar();
    car.OnRoadSurfaceChange.Add(this, &UIRaceScreen::OnPlayerCarSurfaceChange);
    car.OnSpunOut.Add(this, &UIRaceScreen::OnPlayerCarSpunOut);
    car.OnGoodCornerEvent.Add(this, &UIRaceScreen::OnPlayerCarGoodCorner);
}

void UIRaceScreen::StopListening() {
    m_raceManager->OnPlayerFinishedRace.RemoveAll(this);
    m_raceManager->OnRewindAvailabilityStateChange.RemoveAll(this);
    // Stopped before the car is looked at, or a wait still pending could attach the handlers after
    // the screen has closed.
    m_carCallbackRoutine.Stop();
    if (RaceCar* car = m_raceManager->PlayerCar()) {
        car->OnRoadSurfaceChange.RemoveAll(this);
        car->OnSpunOut.RemoveAll(this);
        car->OnGoodCornerEvent.RemoveAll(this);
    }
}

bool UIRaceScreen::CanFTUEFlowStart(FTUEFlowNames a_ftueFlow) const {
    // This flow has its own conditions in place of the base class's: both earlier tutorials
    // completed and the powerup held at this moment.
    if (a_ftueFlow != FTUEFlowNames::RacingLinePowerup) return FTUEScreenBase::CanFTUEFlowStart(a_ftueFlow);
    return FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::FirstRace) &&
           FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::RewindMechanic) &&
           m_raceManager->CurrentlyHasRacingLinePowerup();
}

void UIRaceScreen::OnRaceStart() {
    if (AudioManager* audio = AudioManager::Instance()) {
        // The defaults come first, since the fade-in that follows works on the Race group, whose
        // volume this call also sets.
        ResetRaceSounds(*audio);
        audio->FadeInSFXGroup(SFXGroup::Race, 0.5f);
    }
    m_numGoodCorners = 0;
    ShowRaceDetails();

    // The car is used unchecked from here, so it has to exist by the time the race manager raises
    // this event.
    m_playerCar = m_raceManager->PlayerCar();
    m_playerCarRestingRPM = m_playerCar->RestingRPM();
    m_playerCarRedlineRPM = m_playerCar->RedlineRPM();
    m_revCounterDial->SetRange(m_playerCarRestingRPM, m_playerCarRedlineRPM);
    // The button starts locked, and OnRewindAvailabilityStateChange unlocks it once a rewind is
    // available.
    SetRewindButtonInteractable(false, true);
    m_raceEndWaitingForOpponent->SetActive(false);
}

void UIRaceScreen::OnRaceStateChange(RaceState a_state) {
    m_countdownText->Object().SetActive(a_state == RaceState::Countdown);
    // Only the end of a countdown plays the start sound. Racing is also entered from other states,
    // where it would be out of place.
    if (a_state == RaceState::Racing && m_raceManager->PreviousState() == RaceState::Countdown) {
        PlayUISound(m_useAltCountdownSounds ? SFXName::GoAlt : SFXName::Go, 0.5f);
    }
    // The rest prepares the screen for a new countdown, whatever state came before.
    if (a_state != RaceState::Countdown) return;

    // Chosen once for each countdown and kept, so the start sound above belongs to the same set.
    m_useAltCountdownSounds = Random::Shared().Range(0, 2) == 0;
    m_rewindingSpinner->StopSpinner();
    m_rewindImage->Object().SetActive(false);
    UpdateRewindPipsColours();
    HideCovers();
    // The race ignored a press that came while it stood still.
    if (m_isThrottleHeld) m_raceManager->SetThrottleInput(true);
}

void UIRaceScreen::OnPlayerFinishedRace() {
    PlayUISound(SFXName::Swoosh3);
    // With the opponent already home there is nothing to wait for, so neither the waiting sign nor
    // the cheering is needed.
    if (m_raceManager->HasOpponentFinishedRace()) return;
    m_raceEndWaitingForOpponent->SetActive(true);
    // The sign also works without an animator and then simply appears.
    if (auto* animator = m_raceEndWaitingForOpponent->GetComponent<Animator>()) animator->SetTrigger("FadeIn");
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(SFXName::CheeringLoop, SFXGroup::Race, 0.3f, true);
}

bool UIRaceScreen::RapidActionStart(RapidActionType a_action, const std::string& /*a_custom*/,
                                    SceneObject* /*a_source*/) {
    if (a_action == RapidActionType::Gas) OnThrottleDown();
    // Every action is reported as accepted, though only Gas does anything.
    return true;
}

void UIRaceScreen::RapidActionEnd(RapidActionType a_action, const std::string& /*a_custom*/,
                                  SceneObject* /*a_source*/) {
    // The button also reports an end whenever the pointer leaves it.
    if (a_action == RapidActionType::Gas && m_isThrottleHeld) OnThrottleUp();
}

void UIRaceScreen::OnThrottleDown() {
    // Remembered even if the race ignores the press, so that OnRaceStateChange can send it again
    // when the countdown begins.
    m_isThrottleHeld = true;
    m_raceManager->SetThrottleInput(true);
    OnThrottleDownEvent();
}

void UIRaceScreen::OnThrottleUp() {
    m_isThrottleHeld = false;
    // Forced, or a release during a pause would leave the car accelerating by itself.
    m_raceManager->SetThrottleInput(false, true);
    OnThrottleUpEvent();
}

void UIRaceScreen::OnRewindButtonPressed(bool a_force) {
    // Both parts matter: a button that is still unlocked does nothing while the race is paused or
    // counting down. A forced call skips the two checks.
    const bool isOnOffer = m_rewindButton->IsInteractableSelf() && m_raceManager->CurrentState() == RaceState::Racing;
    if (!a_force && !isOnOffer) return;
    m_raceManager->SetRewindTimeState(true);
    m_rewindImage->Object().SetActive(true);
    m_rewindingSpinner->StartSpinner();
    PlayUISound(SFXName::Pause, 0.5f);
    // Locked at once, so a second press cannot ask for another rewind before the race offers one
    // again.
    SetRewindButtonInteractable(false, true);
}

void UIRaceScreen::OnPauseButtonPressed() {
    // The cover follows the value that the toggle returns and keeps no pause state of its own, so
    // the two cannot drift apart.
    ShowPauseCover(m_raceManager->TogglePauseRace());
}

void UIRaceScreen::OnHomeButtonPressed() {
    // Only the race is paused here. The cover stays down and the time scale is left alone.
    m_raceManager->PauseRace();
    KelvoScreenManager::Instance()->OpenScreen(ScreenNames::HomeScreen);
}

void UIRaceScreen::OnResetButtonPressed() {
    // Reached from the reset button and also when the stat editor closes, so edited stats are
    // followed by a restart.
    m_raceManager->ResetRace();
    m_raceTimeText->SetText("0.00");
}

void UIRaceScreen::OnCarStatsButtonPressed() {
    m_raceManager->PauseRace();
    // This hides the stat editor as well as the pause cover, so it has to come before the editor
    // is switched on.
    HideCovers();
    m_carStatsPanel->Object().SetActive(true);
    // The callback runs when the panel closes and resets the race. The panel itself goes away when
    // the countdown state reaches OnRaceStateChange.
    m_carStatsPanel->ShowPanel(*m_raceManager->PlayerCar(), {this, &UIRaceScreen::OnResetButtonPressed});
}

void UIRaceScreen::SetCameraIndex(int a_cameraIndex) {
    m_raceManager->SetCameraIndex(a_cameraIndex);
}

void UIRaceScreen::ShowPauseCover(bool a_shown) {
    m_pausedOverlay->SetActive(a_shown);
    // The scale is saved only on the first call. Starting from 1, showing the cover saves 1 and
    // sets 0; showing it again must not save that 0, or hiding it would leave the game stopped.
    if (a_shown && !m_timeScaleBeforePause) {
        m_timeScaleBeforePause = Time::Scale();
        Time::SetScale(0.0f);
    } else if (!a_shown && m_timeScaleBeforePause) {
        // The exchange reads the saved scale and empties it in one step. A second hide then does
        // nothing and cannot overwrite a scale set in the meantime.
        Time::SetScale(*std::exchange(m_timeScaleBeforePause, std::nullopt));
    }
}

void UIRaceScreen::HideCovers() {
    // Does nothing to the time scale when no cover was up, so this method can be called at any
    // point after the fields are set.
    ShowPauseCover(false);
    m_carStatsPanel->Object().SetActive(false);
}
