// Undoing a spin-out.

#include "race/session/RaceManager.h"

namespace {

/// A spin-out risk below this counts as safe.
constexpr float k_safeRisk = 0.05f;

}  // namespace

void RaceManager::SetRewindTime() {
    const auto progress = StageProgress();
    m_numRewindTimePips = progress ? progress->rewindPipsRemaining : m_defaultNumRewindPips;
    m_rewindNumTimesUsed = 0;
    m_rewindSafetyTimer = 0.0f;
}

void RaceManager::OnPlayerCarSpunOut() {
    if (m_playerCar->IsFinished()) return;
    m_lastPlayerSpinOutTime = m_playerCar->RaceTimer();
    OnRewindAvailabilityStateChange(m_numRewindTimePips > 0);
}

void RaceManager::LapseRewindOffer() {
    // A spin-out at 12 s with the default window of 5 s can be undone until the timer passes 17 s.
    // With no offer open the stored time is -1, and WithdrawRewindOffer returns without telling
    // the listeners.
    if (m_playerCar->RaceTimer() <= m_lastPlayerSpinOutTime + m_rewindDecisionWindowDuration) return;
    WithdrawRewindOffer();
}

void RaceManager::WithdrawRewindOffer() {
    if (m_lastPlayerSpinOutTime <= 0.0f) return;
    m_lastPlayerSpinOutTime = k_noSpinOut;
    OnRewindAvailabilityStateChange(false);
}

void RaceManager::SetRewindTimeState(bool a_rewinding) {
    // Nothing undoes a finish: it is recorded, and the race would see it twice.
    if (a_rewinding && m_playerCar && m_playerCar->IsFinished()) return;
    m_isRewindingTime = a_rewinding;
    OnRewindStateChanged(a_rewinding);
    if (m_currentState != RaceState::Racing) return;
    if (a_rewinding) {
        ++m_rewindNumTimesUsed;
        return;
    }
    // Paid at the end: RewindRaceTime goes on only while a pip is left, so taking the last one at
    // the start would stop that rewind at once.
    if (m_numRewindTimePips > 0) --m_numRewindTimePips;
    if (StageProgress()) RaceHost::Current().SaveRewindPips(m_numRewindTimePips);
    SetState(RaceState::Countdown);
}

void RaceManager::RewindRaceTime(float a_deltaTime) {
    if (m_numRewindTimePips > 0 && m_playerCar->RaceTimer() > 0.0f) {
        const float risk = m_playerCar->RewindCarPhysics(a_deltaTime, *m_currentRaceTrack);
        if (RaceCar* opponent = ActiveAICar()) opponent->RewindCarPhysics(a_deltaTime, *m_currentRaceTrack);
        // Safe time counts only before the spin-out, and adds up over the steps; at the default
        // 0.25 s the rewind ends. Without a pip, or back at the race's start, it ends at once.
        if (risk < k_safeRisk && m_playerCar->RaceTimer() < m_lastPlayerSpinOutTime) m_rewindSafetyTimer += a_deltaTime;
        if (m_rewindSafetyTimer < m_rewindSafetyBufferDuration) return;
    }
    SetRewindTimeState(false);
    m_lastPlayerSpinOutTime = k_noSpinOut;
    m_rewindSafetyTimer = 0.0f;
}
