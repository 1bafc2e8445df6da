#pragma once

#include <vector>

#include "engine/core/data/Fields.h"

/// Revolutions and gears for the ear and the dials. They have no effect on how the car moves.
class CarEngine {
public:
    static void Describe(Fields<CarEngine>& a_fields);

    float EngineRPM() const { return m_engineRPM; }
    float RestingRPM() const { return m_restingRPM; }
    float RedlineRPM() const { return m_redlineRPM; }
    float PeakTorqueRPM() const { return m_torqueCurvePeakProgression * m_redlineRPM; }
    float NumberOfGears() const { return static_cast<float>(m_gearRatios.size()); }
    /// From 1.
    int CurrentGear() const { return m_currentGearIndex + 1; }

protected:
    void ResetEngine();
    void RevOutOfGear(bool a_throttle, float a_deltaTime);
    /// Sets the revolutions, and gives the shift that they call for: 1, -1 or 0.
    int RevInGear(bool a_throttle, float a_speed);
    void Shift(int a_gears) { m_currentGearIndex += a_gears; }

private:
    bool HasGear(int a_index) const { return a_index >= 0 && a_index < std::ssize(m_gearRatios); }
    float GearRatio(int a_index) const;

    std::vector<float> m_gearRatios{3.0f, 2.0f, 1.5f, 1.0f, 0.75f, 0.5f};
    float m_gearRatioMultiplier = 75.0f;
    float m_finalDriveRatio = 3.5f;
    float m_engineRevsForDownShift = 4000.0f;
    float m_torqueCurvePeakProgression = 0.5560225f;  ///< share of the red line
    float m_restingRPM = 950.0f;
    float m_redlineRPM = 7500.0f;

    float m_engineRPM = 0.0f;
    int m_currentGearIndex = 0;
};
