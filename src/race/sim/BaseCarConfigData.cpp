/*
 * Turns car stats into speeds, rates and friction for the simulation, and describes the handling
 * data behind them. Each stat is placed on a straight line between two configured values, one for
 * stat 0 and one for stat 100. RaceCarSim asks for most of these once, when a car is set up, but
 * for surface friction and the speed limit on bumps while it drives.
 */
#include "race/sim/BaseCarConfigData.h"

#include "engine/core/Log.h"

namespace {

// Low, but not 0: the simulation divides by a grip that contains this factor, and a car without
// friction could neither gain nor lose speed.
constexpr float k_unknownSurfaceFriction = 0.1f;

// Takes the value at 0 first, whichever of the two is larger, so a range may also run downwards,
// as the braking rates do.
float ForStat(float a_atZero, float a_atHundred, float a_stat) {
    return Lerp(a_atZero, a_atHundred, a_stat / 100.0f);
}

}  // namespace

// Every member is listed, so a new one needs its entry here too.
void BaseCarConfigData::Describe(Fields<BaseCarConfigData>& a_fields) {
    a_fields.FIELD(m_accelerationProgressionCurve).FIELD(m_deccelerationProgressionCurve);
    a_fields.FIELD(m_turningSpeedProgressionCurve).FIELD(m_spinOutRotationProgressionCurve);
    a_fields.FIELD(m_driftAccelerationFactorCurve).FIELD(m_carLookAheadDistance).FIELD(m_minSteeringSpeed);
    a_fields.FIELD(m_minAccelerationRate).FIELD(m_turningRate).FIELD(m_driftAngleMultiplier);
    a_fields.FIELD(m_spinOutDriftAngleTrigger).FIELD(m_goodCornerExitDriftAngleRequirement);
    a_fields.FIELD(m_minCoastingDecelerationRate).FIELD(m_maxCoastingDecelerationRate);
    a_fields.FIELD(m_surfaceSpeedLimitDecelerationFactor).FIELD(m_minSpinOutPenaltyDurationSeconds);
    a_fields.FIELD(m_maxSpinOutPenaltyDurationSeconds).FIELD(m_spinOutDecelerationFactor);
    a_fields.FIELD(m_minWashOutPenaltyDurationSeconds).FIELD(m_maxWashOutPenaltyDurationSeconds);
    a_fields.FIELD(m_washOutDecelerationFactor).FIELD(m_maxWaterCrossingSurfaceEntrySpeed);
    a_fields.FIELD(m_maxSpeedPenaltySpeedExcess).FIELD(m_minPuddleScreenSplashDuration);
    a_fields.FIELD(m_maxPuddleScreenSplashDuration).FIELD(m_simTimeStep).FIELD(m_highSpeedTimeStep);
    a_fields.FIELD(m_numSimSamples).FIELD(m_minSpeedHigherTimeStep).FIELD(m_maxSpeedHigherTimeStep);
    a_fields.FIELD(m_minTopSpeed).FIELD(m_maxTopSpeed).FIELD(m_minTopAccelerationRate).FIELD(m_maxTopAccelerationRate);
    a_fields.FIELD(m_minTopBrakingDecelerationRate).FIELD(m_maxTopBrakingDecelerationRate);
    a_fields.FIELD(m_minTopSampleDriftFactor).FIELD(m_maxTopSampleDriftFactor).FIELD(m_minCarFrictionCoefficient);
    a_fields.FIELD(m_maxCarFrictionCoefficient).FIELD(m_minTrackBumpsTopSpeed).FIELD(m_maxTrackBumpsTopSpeed);
    a_fields.FIELD(m_asphaltDrySurfaceFriction).FIELD(m_dirtSurfaceFriction).FIELD(m_waterCrossingSurfaceFriction);
    a_fields.FIELD(m_trackBumpsSurfaceFriction).FIELD(m_trackPuddleSurfaceFriction);
}

// With the default range of 40 to 70, a stat of 50 gives 55 metres per second.
float BaseCarConfigData::GetTopSpeedForStat(float a_topSpeedStat) const {
    return ForStat(m_minTopSpeed, m_maxTopSpeed, a_topSpeedStat);
}

float BaseCarConfigData::GetTopAccelerationRateForStat(float a_powerStat) const {
    return ForStat(m_minTopAccelerationRate, m_maxTopAccelerationRate, a_powerStat);
}

// The result is negative, since the simulation adds it to the speed as an acceleration: the
// defaults give -6.5 at stat 50.
float BaseCarConfigData::GetTopBrakingDecelerationRateForStat(float a_brakingStat) const {
    return ForStat(m_minTopBrakingDecelerationRate, m_maxTopBrakingDecelerationRate, a_brakingStat);
}

// Both ends default to 750, so traction changes this factor only when the data set them apart.
float BaseCarConfigData::GetTopSampleDriftFactorForStat(float a_tractionStat) const {
    return ForStat(m_minTopSampleDriftFactor, m_maxTopSampleDriftFactor, a_tractionStat);
}

// A multiplier on the surface's friction: the defaults run from 0.85 through 1.0 at stat 50 to
// 1.15.
float BaseCarConfigData::GetCarFrictionCoefficientForStat(float a_tractionStat) const {
    return ForStat(m_minCarFrictionCoefficient, m_maxCarFrictionCoefficient, a_tractionStat);
}

float BaseCarConfigData::GetTrackBumpsTopSpeedForStat(float a_suspensionStat) const {
    return ForStat(m_minTrackBumpsTopSpeed, m_maxTrackBumpsTopSpeed, a_suspensionStat);
}

// Count is a case of its own and there is no default label, so a compiler can warn when a new
// surface is not handled. Count and values outside the enumeration reach the error below and get
// the fallback.
float BaseCarConfigData::GetSurfaceFrictionCoefficient(RoadSurfaceType a_surfaceType) const {
    switch (a_surfaceType) {
        case RoadSurfaceType::Asphalt: return m_asphaltDrySurfaceFriction;
        case RoadSurfaceType::Dirt: return m_dirtSurfaceFriction;
        case RoadSurfaceType::WaterCrossing: return m_waterCrossingSurfaceFriction;
        case RoadSurfaceType::TrackBumps: return m_trackBumpsSurfaceFriction;
        case RoadSurfaceType::Puddle: return m_trackPuddleSurfaceFriction;
        case RoadSurfaceType::Count: break;
    }
    Log::Error("No surface friction value for surface : {0}", a_surfaceType);
    return k_unknownSurfaceFriction;
}
