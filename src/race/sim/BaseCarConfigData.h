#pragma once

#include "engine/core/data/Fields.h"
#include "race/track/RoadSurfaceType.h"

/// The handling that every car shares, and the ranges that turn a stat (0 to 100) into a physical value.
/// Metres, seconds and degrees.
class BaseCarConfigData {
public:
    static void Describe(Fields<BaseCarConfigData>& a_fields);

    const Curve& AccelerationProgressionCurve() const { return m_accelerationProgressionCurve; }
    const Curve& DeccelerationProgressionCurve() const { return m_deccelerationProgressionCurve; }
    const Curve& TurningSpeedProgressionCurve() const { return m_turningSpeedProgressionCurve; }
    const Curve& PenaltyRotationProgressionCurve() const { return m_spinOutRotationProgressionCurve; }
    const Curve& DriftAccelerationFactorCurve() const { return m_driftAccelerationFactorCurve; }

    float CarLookAheadDistance() const { return m_carLookAheadDistance; }
    float MinSteeringSpeed() const { return m_minSteeringSpeed; }
    float MinAccelerationRate() const { return m_minAccelerationRate; }
    float TurningRate() const { return m_turningRate; }
    float DriftAngleMultiplier() const { return m_driftAngleMultiplier; }
    float SpinOutDriftAngleTrigger() const { return m_spinOutDriftAngleTrigger; }
    float GoodCornerExitDriftAngleRequirement() const { return m_goodCornerExitDriftAngleRequirement; }
    float MinCoastingDecelerationRate() const { return m_minCoastingDecelerationRate; }
    float MaxCoastingDecelerationRate() const { return m_maxCoastingDecelerationRate; }
    float SurfaceSpeedLimitDecelerationFactor() const { return m_surfaceSpeedLimitDecelerationFactor; }

    float MinSpinOutPenaltyDurationSeconds() const { return m_minSpinOutPenaltyDurationSeconds; }
    float MaxSpinOutPenaltyDurationSeconds() const { return m_maxSpinOutPenaltyDurationSeconds; }
    float SpinOutDecelerationFactor() const { return m_spinOutDecelerationFactor; }
    float MinWashOutPenaltyDurationSeconds() const { return m_minWashOutPenaltyDurationSeconds; }
    float MaxWashOutPenaltyDurationSeconds() const { return m_maxWashOutPenaltyDurationSeconds; }
    float WashOutDecelerationFactor() const { return m_washOutDecelerationFactor; }
    float MaxWaterCrossingSurfaceEntrySpeed() const { return m_maxWaterCrossingSurfaceEntrySpeed; }
    float MaxSpeedPenaltySpeedExcess() const { return m_maxSpeedPenaltySpeedExcess; }
    float MinPuddleScreenSplashDuration() const { return m_minPuddleScreenSplashDuration; }
    float MaxPuddleScreenSplashDuration() const { return m_maxPuddleScreenSplashDuration; }

    float SimTimeStep() const { return m_simTimeStep; }
    float HighSpeedTimeStep() const { return m_highSpeedTimeStep; }
    int NumSimSamples() const { return m_numSimSamples; }
    float MinSpeedHigherTimeStep() const { return m_minSpeedHigherTimeStep; }
    float MaxSpeedHigherTimeStep() const { return m_maxSpeedHigherTimeStep; }

    float GetTopSpeedForStat(float a_topSpeedStat) const;
    float GetTopAccelerationRateForStat(float a_powerStat) const;
    float GetTopBrakingDecelerationRateForStat(float a_brakingStat) const;
    float GetTopSampleDriftFactorForStat(float a_tractionStat) const;
    float GetCarFrictionCoefficientForStat(float a_tractionStat) const;
    float GetTrackBumpsTopSpeedForStat(float a_suspensionStat) const;
    float GetSurfaceFrictionCoefficient(RoadSurfaceType a_surfaceType) const;

private:
    Curve m_accelerationProgressionCurve;  ///< over speed / top speed: 0 gives the car's full acceleration, 1 the least
    Curve m_deccelerationProgressionCurve;  ///< over speed / top speed: from the least coasting rate to the most
    Curve m_turningSpeedProgressionCurve;
    Curve m_spinOutRotationProgressionCurve;  ///< over the elapsed share of a penalty
    Curve m_driftAccelerationFactorCurve;     ///< over the drift demand: from 1 up, drift gained per second

    float m_carLookAheadDistance = 4.5f;  ///< metres to the steering target
    float m_minSteeringSpeed = 0.25f;
    float m_minAccelerationRate = 0.25f;
    float m_turningRate = 1.0f;            ///< share of the turn to the target made per second
    float m_driftAngleMultiplier = 45.0f;  ///< degrees per unit of drift
    float m_spinOutDriftAngleTrigger = 45.0f;
    float m_goodCornerExitDriftAngleRequirement = 25.0f;
    float m_minCoastingDecelerationRate = -2.0f;
    float m_maxCoastingDecelerationRate = -5.0f;
    float m_surfaceSpeedLimitDecelerationFactor = -15.0f;  ///< at or above the surface's top speed

    float m_minSpinOutPenaltyDurationSeconds = 0.25f;
    float m_maxSpinOutPenaltyDurationSeconds = 1.5f;
    float m_spinOutDecelerationFactor = 2.0f;
    float m_minWashOutPenaltyDurationSeconds = 0.25f;
    float m_maxWashOutPenaltyDurationSeconds = 1.5f;
    float m_washOutDecelerationFactor = 2.0f;
    float m_maxWaterCrossingSurfaceEntrySpeed = 11.0f;  ///< any faster washes the car out
    float m_maxSpeedPenaltySpeedExcess = 6.0f;          ///< the excess that gives the longest wash-out
    float m_minPuddleScreenSplashDuration = 0.3f;       ///< at wipers 100
    float m_maxPuddleScreenSplashDuration = 2.0f;       ///< at wipers 0

    float m_simTimeStep = 0.2f;  ///< seconds between look-ahead samples at low speed
    float m_highSpeedTimeStep = 0.5f;
    int m_numSimSamples = 5;
    float m_minSpeedHigherTimeStep = 30.0f;  ///< miles per hour
    float m_maxSpeedHigherTimeStep = 70.0f;  ///< miles per hour

    // The values at stat 0 and at stat 100.
    float m_minTopSpeed = 40.0f;
    float m_maxTopSpeed = 70.0f;
    float m_minTopAccelerationRate = 2.5f;
    float m_maxTopAccelerationRate = 7.5f;
    float m_minTopBrakingDecelerationRate = -4.5f;
    float m_maxTopBrakingDecelerationRate = -8.5f;
    float m_minTopSampleDriftFactor = 750.0f;
    float m_maxTopSampleDriftFactor = 750.0f;
    float m_minCarFrictionCoefficient = 0.85f;
    float m_maxCarFrictionCoefficient = 1.15f;
    float m_minTrackBumpsTopSpeed = 6.0f;
    float m_maxTrackBumpsTopSpeed = 12.0f;

    float m_asphaltDrySurfaceFriction = 1.0f;
    float m_dirtSurfaceFriction = 1.0f;
    float m_waterCrossingSurfaceFriction = 1.0f;
    float m_trackBumpsSurfaceFriction = 1.0f;
    float m_trackPuddleSurfaceFriction = 1.0f;
};
