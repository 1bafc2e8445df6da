/*
 * Poses a car body from a recording, whose own clock decides where on the lap it is. Playback
 * needs both SetGhostData and ResetCar, because m_finishedReplay starts out true and ResetCar is
 * what clears it.
 */
#include "race/ghost/GhostCar.h"

#include <utility>

void GhostCar::SetGhostData(std::shared_ptr<GhostReplayData> a_data) {
    m_ghostReplayData = std::move(a_data);
    if (m_ghostReplayData) m_ghostReplayData->ResetSamplerState();
}

void GhostCar::ResetCar(Vec3 a_position, Quat a_rotation) {
    RaceCarBase::ResetCar(a_position, a_rotation);
    ShowDrift(0.0f);
    m_finishedReplay = false;
}

void GhostCar::UpdateCarVisuals(float a_deltaTime, bool a_racing) {
    // Before the race the time step is zero, yet the car is still posed at the recording's current
    // sample.
    const float elapsed = a_racing ? a_deltaTime : 0.0f;
    m_raceTimer += elapsed;
    if (m_finishedReplay || !m_ghostReplayData) return;

    Vec3 position;
    Vec3 rotation;
    float drift = 0.0f;
    m_finishedReplay = m_ghostReplayData->UpdateReplayState(elapsed, position, rotation, drift);
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalRotation(FromEuler(rotation));
    ShowDrift(drift);
}
