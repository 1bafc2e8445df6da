/*
 * Opening the lesson puts the race in Idle and listens to the race screen's throttle. Updates add
 * up the time it is held, and once that reaches the set duration, Launch starts the countdown and
 * the next flow.
 */
#include "game/tutorial/overlays/UIFtueFirstRace.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Time.h"
#include "game/Game.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/race/UIRaceScreen.h"
#include "game/tutorial/FTUEManager.h"
#include "presentation/sound/CarAudio.h"
#include "race/session/RaceManager.h"

REGISTER_TYPE(UIFtueFirstRace);

void UIFtueFirstRace::Describe(Fields<UIFtueFirstRace>& a_fields) {
    a_fields.Base<UIFtueOverlay>().FIELD(m_accelerationTimerDuration).FIELD(m_progressBar);
}

void UIFtueFirstRace::Open() {
    UIFtueRaceOverlay::Open();
    m_finished = false;
    m_accelerationTimer = 0.0f;
    m_raceManager->ForceSetState(RaceState::Idle);
    m_uiRaceScreen->HideCovers();
    m_uiRaceScreen->OnThrottleDownEvent.Add(this, &UIFtueFirstRace::OnThrottleDown);
    m_uiRaceScreen->OnThrottleUpEvent.Add(this, &UIFtueFirstRace::OnThrottleUp);
    // A throttle pressed before the listeners were added is taken over here.
    if (m_uiRaceScreen->IsThrottleHeld()) OnThrottleDown();
    PlayUISound(AudioNames::SFXName::MessageAppear);
}

void UIFtueFirstRace::Close() {
    UIFtueRaceOverlay::Close();
    m_finished = true;
    if (!m_uiRaceScreen) return;
    m_uiRaceScreen->OnThrottleDownEvent.RemoveAll(this);
    m_uiRaceScreen->OnThrottleUpEvent.RemoveAll(this);
}

void UIFtueFirstRace::OnThrottleDown() {
    m_raceManager->PlayerCar()->SetThrottle(true);
}

void UIFtueFirstRace::OnThrottleUp() {
    // Once Launch has left Idle, letting go no longer cuts the throttle.
    if (m_raceManager->CurrentState() == RaceState::Idle) m_raceManager->PlayerCar()->SetThrottle(false);
}

void UIFtueFirstRace::OnUpdate() {
    if (m_finished) return;
    RaceCar& car = *m_raceManager->PlayerCar();
    car.CalculateEngineRPM(RaceState::Countdown);
    if (auto* audio = car.GetComponent<CarAudio>()) audio->UpdateEngineAudio(true);

    // Releasing pauses the count without resetting it: 1.2 seconds and later 0.8 make the default
    // 2.
    if (car.Throttle()) m_accelerationTimer += Time::Delta();
    if (m_progressBar) m_progressBar->SetFillAmount(m_accelerationTimer / m_accelerationTimerDuration);
    if (m_accelerationTimer >= m_accelerationTimerDuration) Launch();
}

void UIFtueFirstRace::Launch() {
    // Set first, so that later updates cannot launch again.
    m_finished = true;
    m_raceManager->ForceSetState(RaceState::Countdown);
    OnContinueFTUEPressed();
    m_raceManager->SetThrottleInput(true);
    m_raceManager->PlayerCar()->SetThrottle(true);
    // Must follow OnContinueFTUEPressed, which closes the manager's current overlay and advances
    // its current flow; started earlier, the new flow would be the one advanced.
    Game::Current().FtueManager().StartFTUEFlow(FTUEFlowNames::RewindMechanic, 0);
}
