/*
 * Waits for the player's car to spin out, offers the rewind half a second later, and shows the
 * second step at the countdown that follows. Two flags carry the progress between race events:
 * m_hasSpunOut is set once the rewind is offered, m_ftueComplete once the player taps to continue.
 * Open adds the listeners and Close removes them.
 */
#include "game/tutorial/overlays/UIFtueRewindMechanic.h"

#include "game/Game.h"
#include "game/screens/race/UIRaceScreen.h"
#include "game/tutorial/FTUEManager.h"
#include "race/session/RaceManager.h"

REGISTER_TYPE(UIFtueRewindMechanic);

void UIFtueRewindMechanic::Describe(Fields<UIFtueRewindMechanic>& a_fields) {
    a_fields.Base<UIFtueOverlay>().FIELD(m_rewindMechanicInfo).FIELD(m_step1Info).FIELD(m_step2Info);
    a_fields.METHOD(OnRewindButtonPressed).METHOD(OnTapToContinue);
}

void UIFtueRewindMechanic::Open() {
    m_rewindMechanicInfo->SetActive(false);
    m_step1Info->SetActive(true);
    m_step2Info->SetActive(false);
    UIFtueRaceOverlay::Open();
    m_hasSpunOut = m_ftueComplete = false;

    // Has to run before m_playerCar is replaced, because StopListening can only reach the car
    // still held. Without it, a second Open would leave the handlers registered twice.
    StopListening();
    m_playerCar = m_raceManager->PlayerCar();
    m_playerCar->OnSpunOut.Add(this, &UIFtueRewindMechanic::OnSpunOut);
    m_raceManager->OnPlayerFinishedRace.Add(this, &UIFtueRewindMechanic::OnPlayerFinishedRace);
    m_raceManager->OnRaceStateChange.Add(this, &UIFtueRewindMechanic::OnRaceStateChange);
    // A race that starts over has nothing to rewind.
    m_raceManager->OnRaceStartEvent.Add(this, [this] { CancelDelayedAction(); });
}

void UIFtueRewindMechanic::Close() {
    UIFtueRaceOverlay::Close();
    StopListening();
}

void UIFtueRewindMechanic::StopListening() {
    if (m_playerCar) m_playerCar->OnSpunOut.RemoveAll(this);
    if (!m_raceManager) return;
    m_raceManager->OnPlayerFinishedRace.RemoveAll(this);
    m_raceManager->OnRaceStateChange.RemoveAll(this);
    m_raceManager->OnRaceStartEvent.RemoveAll(this);
}

void UIFtueRewindMechanic::OnSpunOut() {
    constexpr float k_secondsToWatchTheSpin = 0.5f;
    DoAfter(k_secondsToWatchTheSpin, {this, &UIFtueRewindMechanic::OfferRewind});
}

void UIFtueRewindMechanic::OfferRewind() {
    Interrupt(*m_rewindMechanicInfo);
    // Set here and not at the spin itself, so a race finished within the half-second wait still
    // counts as one without a spin-out.
    m_hasSpunOut = true;
    m_uiRaceScreen->ForceShowRewindButton();
}

void UIFtueRewindMechanic::OnRewindButtonPressed() {
    m_uiRaceScreen->OnRewindButtonPressed(true);
    m_rewindMechanicInfo->SetActive(false);
    // Step one is hidden for good here, so that the panel shows step two alone when it returns at
    // the countdown.
    m_step1Info->SetActive(false);
    m_raceManager->SetThrottleInput(false, true);
    m_playerCar->SetThrottle(false);
    m_raceManager->ForceBackToRaceState(RaceState::Racing);
}

void UIFtueRewindMechanic::OnRaceStateChange(RaceState a_state) {
    // A rewind ends in a countdown.
    if (a_state != RaceState::Countdown || !m_hasSpunOut || m_ftueComplete) return;
    m_step2Info->SetActive(true);
    Interrupt(*m_rewindMechanicInfo);
}

void UIFtueRewindMechanic::OnTapToContinue() {
    // Must be set before the Countdown state is forced below; otherwise OnRaceStateChange would
    // take that countdown for the end of a rewind and open the panel again.
    m_ftueComplete = true;
    m_rewindMechanicInfo->SetActive(false);
    m_raceManager->ForceBackToRaceState(RaceState::Countdown);
    OnContinueFTUEPressed();
}

void UIFtueRewindMechanic::OnPlayerFinishedRace() {
    if (!m_hasSpunOut) Game::Current().FtueManager().CancelCurrentFTUEFlow();
}
