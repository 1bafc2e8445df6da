/*
 * Works out revolutions and the gear shift they call for. Out of gear they climb or fall over time
 * with the throttle; in gear they are computed afresh from the speed and the current gear.
 * RevInGear only reports a shift, and the caller applies it with Shift.
 */
#include "race/car/CarEngine.h"

#include "engine/core/math/Math.h"

namespace {

// Revolutions per minute, per second.
constexpr float k_revUpRate = 6000.0f;
constexpr float k_revDownRate = -3000.0f;

}  // namespace

void CarEngine::Describe(Fields<CarEngine>& a_fields) {
    a_fields.FIELD(m_gearRatios).FIELD(m_gearRatioMultiplier).FIELD(m_finalDriveRatio).FIELD(m_engineRevsForDownShift);
    a_fields.FIELD(m_torqueCurvePeakProgression).FIELD(m_restingRPM).FIELD(m_redlineRPM);
}

void CarEngine::ResetEngine() {
    m_currentGearIndex = 0;
    m_engineRPM = m_restingRPM;
}

void CarEngine::RevOutOfGear(bool a_throttle, float a_deltaTime) {
    const float rate = a_throttle ? k_revUpRate : k_revDownRate;
    m_engineRPM = Clamp(m_engineRPM + a_deltaTime * rate, m_restingRPM, m_redlineRPM);
}

int CarEngine::RevInGear(bool a_throttle, float a_speed) {
    const int gear = m_currentGearIndex;
    m_engineRPM = Clamp(m_restingRPM + a_speed * GearRatio(gear) * m_gearRatioMultiplier, m_restingRPM, m_redlineRPM);
    // Waits until the next gear would still pull near peak torque: with the defaults, first gear
    // shifts up at about 4170 * 3 / 2 = 6255.
    if (HasGear(gear + 1) && m_engineRPM >= PeakTorqueRPM() * GearRatio(gear) / GearRatio(gear + 1)) return 1;
    return !a_throttle && m_engineRPM <= m_engineRevsForDownShift && gear > 0 ? -1 : 0;
}

float CarEngine::GearRatio(int a_index) const {
    return (HasGear(a_index) ? m_gearRatios[a_index] : 1.0f) * m_finalDriveRatio;
}
