/*
 * Puts a car at a pose with its timer and finish flag cleared, and turns its drift pivot if it has
 * one.
 */
#include "race/car/RaceCarBase.h"

void RaceCarBase::ResetCar(Vec3 a_position, Quat a_rotation) {
    m_raceTimer = 0.0f;
    m_isFinished = false;
    GetTransform().SetPosition(a_position);
    GetTransform().SetRotation(a_rotation);
}

void RaceCarBase::ShowDrift(float a_degrees) {
    if (m_driftPivot) m_driftPivot->SetLocalRotation(Yaw(a_degrees));
}
