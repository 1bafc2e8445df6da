#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/math/Random.h"
#include "race/sim/BaseCarConfigData.h"
#include "race/sim/CarBaseStats.h"
#include "race/sim/CarStatUpgradesData.h"
#include "race/sim/CarStateData.h"
#include "race/sim/ScreenSplat.h"

class RaceTrack;

/// The kinematic model of one car: it steers itself along the racing line, and only the throttle comes from outside.
/// It needs no scene, and a tick allocates nothing.
class RaceCarSim {
public:
    using ScreenSplat = ::ScreenSplat;

    /// Each may be empty.
    struct StepListeners {
        Callback<> onFinishedLap;
        Callback<> onSpunOut;
        Callback<> onGoodCorner;
        Callback<RoadSurfaceType> onRoadSurfaceChange;
        Callback<ScreenSplat, float> onScreenSplatEvent;  ///< with its seconds
    };

    virtual ~RaceCarSim() = default;

    virtual void SetupCarSim(const CarBaseStats& a_raceCar, Vec3 a_resetPosition, Quat a_resetRotation,
                             std::shared_ptr<const BaseCarConfigData> a_configData,
                             const CarStatUpgradesData& a_carStatUpgradesData);
    /// One tick: the current state, the one after it, and the look-ahead. The time only feeds the race timer; the step
    /// is always the fixed one.
    virtual void UpdateFullCarSim(float a_timeDelta, const RaceTrack& a_raceTrack, bool a_throttle,
                                  const StepListeners& a_listeners);
    /// Whether the pedal is down, as a driver and a listener would see it, when the car is given that throttle.
    virtual bool PedalDown(bool a_throttle) const { return a_throttle; }
    void CalculateCarPhysicsStep(float a_deltaTime, const RaceTrack& a_raceTrack, bool a_throttle,
                                 CarStateData& a_state, const StepListeners& a_listeners);
    static void ApplyDrivingPenalty(CarStateData& a_state, const BaseCarConfigData& a_configData, float a_duration,
                                    float a_decelerationFactor, Quat a_physicsDirection, Quat a_rotateCarBy);

    /// Predicts the next second or two in coarse steps.
    void UpdateLookAheadCarSim(const RaceTrack& a_raceTrack, bool a_throttle);
    /// The share of the look-ahead's samples at which the car has spun or washed out.
    float GetSpinOutRiskScore() const;

    void SetCurrentCarState(const CarMotionData& a_carStateData) { m_carStateData.CopyFrom(a_carStateData); }
    /// Puts the car back where it was, moving as it moved then and on the surface under it, for a rewind.
    void RestoreCarState(const CarMotionData& a_carStateData, const RaceTrack& a_track);
    const CarStateData& CurrentCarState() const { return m_carStateData; }
    /// One step ahead, for the display to move towards.
    const CarStateData& NextCarState() const { return m_nextCarStateData; }
    std::span<const Vec3> CarSimPositions() const { return m_simulatedPositions; }
    std::span<const Quat> CarSimRotation() const { return m_simulatedRotations; }
    const std::vector<bool>& CarSimPenaltyStates() const { return m_simulatedPenaltyStates; }
    float RaceTimer() const { return m_raceTimer; }

    float PowerStatRace() const { return m_powerStatRace; }
    float TopSpeedStatRace() const { return m_topSpeedStatRace; }
    float BrakingStatRace() const { return m_brakingStatRace; }
    float TractionStatRace() const { return m_tractionStatRace; }
    float SuspensionStatRace() const { return m_suspensionStatRace; }
    float WipersStatRace() const { return m_wipersStatRace; }
    float OffroadStatRace() const { return m_offroadStatRace; }

protected:
    /// A car with no screen of its own raises no splats.
    void SetRaisesScreenSplats(bool a_raises) { m_raisesScreenSplats = a_raises; }
    /// The car's own dice, so that one car's luck does not depend on when another is stepped.
    Random& Dice() { return m_random; }

private:
    void ApplyStats(const CarBaseStats& a_base, const CarStatUpgradesData& a_upgrades);
    void DeriveHandling();

    void EnterSurface(const RaceTrack& a_track, CarStateData& a_state, const StepListeners& a_listeners);
    void WashOut(CarStateData& a_state);
    void AimAlongRacingLine(const RaceTrack& a_track, CarStateData& a_state) const;
    float Friction(RoadSurfaceType a_surface) const;
    void Accelerate(float a_deltaTime, const RaceTrack& a_track, bool a_throttle, CarStateData& a_state) const;
    float Decelerate(float a_deltaTime, const RaceTrack& a_track, float a_surfaceTopSpeed, CarStateData& a_state) const;
    void SteerAndDrift(float a_deltaTime, CarStateData& a_state, const StepListeners& a_listeners) const;
    void SpinOut(float a_driftGained, CarStateData& a_state) const;
    void Move(float a_deltaTime, CarStateData& a_state) const;
    /// Gives the segment that the car is on afterwards.
    const RaceTrackSegment& AdvanceSegment(const RaceTrack& a_track, CarStateData& a_state,
                                           const StepListeners& a_listeners) const;

    float m_powerStatRace = 0.0f;
    float m_topSpeedStatRace = 0.0f;
    float m_brakingStatRace = 0.0f;
    float m_tractionStatRace = 0.0f;
    float m_suspensionStatRace = 0.0f;
    float m_wipersStatRace = 0.0f;
    float m_offroadStatRace = 0.0f;

    float m_topSpeed = 0.0f;
    float m_maxTopAccelerationRate = 0.0f;
    float m_brakingZoneDecelerationRate = 0.0f;  ///< negative
    float m_topSampleDriftFactor = 0.0f;
    float m_topSampleDriftFactorDirt = 0.0f;
    float m_carFrictionCoefficient = 0.0f;
    float m_carFrictionCoefficientDirt = 0.0f;

    int m_numSimSamples = 5;
    float m_raceTimer = 0.0f;
    std::shared_ptr<const BaseCarConfigData> m_configData;
    Random m_random;
    bool m_raisesScreenSplats = true;
    CarStateData m_carStateData;
    CarStateData m_nextCarStateData;
    CarStateData m_simCarStateData;
    std::vector<Vec3> m_simulatedPositions;
    std::vector<Quat> m_simulatedRotations;
    std::vector<bool> m_simulatedPenaltyStates;
};
