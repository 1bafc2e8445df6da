/*
 * Moves a car along the track in fixed steps and predicts where it is heading. One step function
 * serves three states: the real car, the state one step ahead of it, and a look-ahead that is
 * sampled over the next seconds. Only the real car's step reaches the caller's listeners.
 * SetupCarSim must come first, because every step reads the config and the handling derived there.
 * Spin-outs and wash-outs both become a timed penalty, during which the car slides without
 * steering or throttle, and the share of look-ahead samples under a penalty is the risk score.
 */
#include "race/sim/RaceCarSim.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "race/track/RaceTrack.h"

namespace {

constexpr float k_step = Clock::k_fixedDeltaTime;
// At 0.02 s a step this is 0.12 s. Five samples of 0.5 s then take 25 steps instead of 125.
constexpr float k_lookAheadStep = 6.0f * k_step;

/// Along its heading, or the way it slides during a penalty.
Vec3 VelocityOf(const CarStateData& a_state) {
    const bool slides = a_state.penaltyTimer > 0.0f;
    return (slides ? a_state.penaltyPhysicsDirection : a_state.physicsRotation) * k_forward * a_state.speed;
}
constexpr float k_driftDecayRate = 2.0f;     ///< share lost per second
constexpr float k_worstDriftGain = 0.15f;    ///< gained in one step, this gives the longest spin-out
constexpr float k_washOutTurn = 5.0f;        ///< degrees either way
constexpr float k_leastDirtTraction = 0.5f;  ///< share of the traction that is left at offroad 0
/// Seconds of a penalty that count as none: 1.5 s less 75 steps of 0.02 s leaves a little in floats, and the car would
/// be held for a step longer than the penalty lasts.
constexpr float k_penaltyCrumb = 1e-4f;

// For predicted steps, whose events have not happened to the real car.
const RaceCarSim::StepListeners k_nobody;

}  // namespace

// The config must not be null; it is read at once. Stats come before handling, which is computed
// from them.
void RaceCarSim::SetupCarSim(const CarBaseStats& a_raceCar, Vec3 a_resetPosition, Quat a_resetRotation,
                             std::shared_ptr<const BaseCarConfigData> a_configData,
                             const CarStatUpgradesData& a_carStatUpgradesData) {
    m_configData = std::move(a_configData);
    // A negative count would turn into a huge size in the calls to reserve.
    m_numSimSamples = std::max(m_configData->NumSimSamples(), 0);
    m_simulatedPositions.reserve(m_numSimSamples);
    m_simulatedRotations.reserve(m_numSimSamples);
    m_simulatedPenaltyStates.reserve(m_numSimSamples);
    m_random.Seed(static_cast<int>(Random::Shared().NextBits()));
    m_carStateData = CarStateData(a_resetPosition, a_resetRotation);
    m_nextCarStateData = m_carStateData;

    ApplyStats(a_raceCar, a_carStatUpgradesData);
    DeriveHandling();
}

void RaceCarSim::ApplyStats(const CarBaseStats& a_base, const CarStatUpgradesData& a_upgrades) {
    // Points are added before the boost multiplies: base 50, buff 10 and boost 1.2 give 72.
    // Nothing caps the result here, so it can pass 100.
    const auto stat = [](int a_stat, int a_buff, float a_multiplier) {
        return a_multiplier * (static_cast<float>(a_stat) + static_cast<float>(a_buff));
    };
    const CarStatUpgradesData& up = a_upgrades;
    m_powerStatRace = stat(a_base.m_powerStat, up.m_powerStatBuff, up.m_powerBoostMultiplier);
    m_topSpeedStatRace = stat(a_base.m_topSpeedStat, up.m_topSpeedStatBuff, up.m_topSpeedBoostMultiplier);
    m_brakingStatRace = stat(a_base.m_brakingStat, up.m_brakingStatBuff, up.m_brakingBoostMultiplier);
    m_tractionStatRace = stat(a_base.m_tractionStat, up.m_tractionStatBuff, up.m_tractionBoostMultiplier);
    m_suspensionStatRace = stat(a_base.m_suspensionStat, up.m_suspensionStatBuff, up.m_suspensionBoostMultiplier);
    m_wipersStatRace = stat(a_base.m_wipersStat, up.m_wipersStatBuff, up.m_wipersBoostMultiplier);
    m_offroadStatRace = stat(a_base.m_offroadStat, up.m_offroadStatBuff, up.m_offroadBoostMultiplier);
    Log::Info(
        "Race Car Stats. Power : {0}, TopSpeed : {1}, Braking : {2}, Traction : {3}, Suspension : {4}, Wipers : {5}, "
        "Offroad : {6}",
        m_powerStatRace, m_topSpeedStatRace, m_brakingStatRace, m_tractionStatRace, m_suspensionStatRace,
        m_wipersStatRace, m_offroadStatRace);
}

void RaceCarSim::DeriveHandling() {
    const BaseCarConfigData& config = *m_configData;
    m_topSpeed = config.GetTopSpeedForStat(m_topSpeedStatRace);
    m_maxTopAccelerationRate = config.GetTopAccelerationRateForStat(m_powerStatRace);
    m_brakingZoneDecelerationRate = config.GetTopBrakingDecelerationRateForStat(m_brakingStatRace);
    m_topSampleDriftFactor = config.GetTopSampleDriftFactorForStat(m_tractionStatRace);
    m_carFrictionCoefficient = config.GetCarFrictionCoefficientForStat(m_tractionStatRace);

    // Offroad skill decides how much traction survives on dirt: traction 60 with offroad 30 counts
    // as 60 x 0.65 = 39. At offroad 100 dirt costs nothing.
    const float dirtTraction = m_tractionStatRace * Lerp(k_leastDirtTraction, 1.0f, m_offroadStatRace / 100.0f);
    m_topSampleDriftFactorDirt = config.GetTopSampleDriftFactorForStat(dirtTraction);
    m_carFrictionCoefficientDirt = config.GetCarFrictionCoefficientForStat(dirtTraction);
}

void RaceCarSim::UpdateFullCarSim(float a_timeDelta, const RaceTrack& a_raceTrack, bool a_throttle,
                                  const StepListeners& a_listeners) {
    // The timer follows the caller's delta while the car moves by the fixed step, so the two agree
    // only if the caller passes that same step.
    m_raceTimer += a_timeDelta;
    CalculateCarPhysicsStep(k_step, a_raceTrack, a_throttle, m_carStateData, a_listeners);
    // The next state starts from the real car's motion on each update, so errors of prediction
    // cannot build up.
    m_nextCarStateData.CopyFrom(m_carStateData);
    CalculateCarPhysicsStep(k_step, a_raceTrack, a_throttle, m_nextCarStateData, k_nobody);
    // Always with the throttle down, whatever the driver does, so that the samples show the risk
    // of staying on it.
    UpdateLookAheadCarSim(a_raceTrack, true);
}

// The order matters. The surface sets the friction and speed limit for Accelerate, the aim gives
// SteerAndDrift its target, and the penalty timer runs down before steering and movement look at
// it. The height comes last, from the segment that the car has reached after moving.
void RaceCarSim::CalculateCarPhysicsStep(float a_deltaTime, const RaceTrack& a_raceTrack, bool a_throttle,
                                         CarStateData& a_state, const StepListeners& a_listeners) {
    EnterSurface(a_raceTrack, a_state, a_listeners);
    AimAlongRacingLine(a_raceTrack, a_state);
    Accelerate(a_deltaTime, a_raceTrack, a_throttle, a_state);
    SteerAndDrift(a_deltaTime, a_state, a_listeners);
    Move(a_deltaTime, a_state);

    a_state.physicsPosition.y =
        AdvanceSegment(a_raceTrack, a_state, a_listeners).GetRacingLineHeightForPosition(a_state.physicsPosition);
}

void RaceCarSim::RestoreCarState(const CarMotionData& a_carStateData, const RaceTrack& a_track) {
    SetCurrentCarState(a_carStateData);
    // A recording keeps the motion only: what follows from it is worked out again, or the wheels would throw up dust
    // as they did at the spin-out being undone.
    CarStateData& state = m_carStateData;
    state.velocity = state.velocityPrev = VelocityOf(state);
    state.isBraking = false;
    // Set directly and not through EnterSurface, so going back into water neither raises events
    // nor washes the car out again.
    state.currentSurfaceType = a_track.GetSurfaceTypeForPoint(state.physicsPosition, state.currentSegmentIndex);
}

void RaceCarSim::EnterSurface(const RaceTrack& a_track, CarStateData& a_state, const StepListeners& a_listeners) {
    const RoadSurfaceType surface =
        a_track.GetSurfaceTypeForPoint(a_state.physicsPosition, a_state.currentSegmentIndex);
    // Everything below happens on a change of surface only, so a car that stays in the water is
    // not washed out at every step.
    if (surface == a_state.currentSurfaceType) return;

    const BaseCarConfigData& config = *m_configData;
    a_listeners.onRoadSurfaceChange(surface);
    const bool washesOut =
        surface == RoadSurfaceType::WaterCrossing && a_state.speed > config.MaxWaterCrossingSurfaceEntrySpeed();
    if (washesOut) WashOut(a_state);
    if (m_raisesScreenSplats && (washesOut || surface == RoadSurfaceType::Puddle)) {
        // The longer time comes first because better wipers shorten the splash: 2.0 s at wipers 0,
        // 1.15 s at 50 and 0.3 s at 100 with the default config.
        a_listeners.onScreenSplatEvent(
            ScreenSplat::Water, Lerp(config.MaxPuddleScreenSplashDuration(), config.MinPuddleScreenSplashDuration(),
                                     m_wipersStatRace / 100.0f));
    }
    a_state.currentSurfaceType = surface;
}

// With the default config, entering at 14 m/s is 3 over the limit of 11, half of the worst excess
// of 6, and gives 0.25 + 0.5 x 1.25 = 0.875 s. The car slides on along its heading while the body
// swings up to 5 degrees to either side.
void RaceCarSim::WashOut(CarStateData& a_state) {
    const BaseCarConfigData& config = *m_configData;
    const float excess = a_state.speed - config.MaxWaterCrossingSurfaceEntrySpeed();
    const float duration = Lerp(config.MinWashOutPenaltyDurationSeconds(), config.MaxWashOutPenaltyDurationSeconds(),
                                excess / config.MaxSpeedPenaltySpeedExcess());
    ApplyDrivingPenalty(a_state, config, duration, config.WashOutDecelerationFactor(), a_state.physicsRotation,
                        Yaw(m_random.Range(-k_washOutTurn, k_washOutTurn)));
}

// Looks for the segment that holds the point a fixed distance ahead on the racing line, and leaves
// that point in currentSteeringTarget. The tracking index is separate from the car's own segment
// because the target may already lie in a later one. Each visit rewrites the target, so the last
// segment tried decides it.
void RaceCarSim::AimAlongRacingLine(const RaceTrack& a_track, CarStateData& a_state) const {
    // Past the end of a track of straights every segment lies behind the car, hence the bound.
    const int count = a_track.NumTrackSegments();
    int& index = a_state.currentTrackingSegmentIndex;
    for (int visited = 1;; ++visited) {
        const bool runsPast = a_track.GetTrackSegment(index)->GetRacingLinePointForPosition(
            a_state.physicsPosition, m_configData->CarLookAheadDistance(), a_state.currentSteeringTarget);
        // A track that does not loop ends with its last segment: the start lies behind its run-off, not ahead.
        const bool isLast = index + 1 == count;
        if (!runsPast || visited == count || (isLast && !a_track.IsTrackLooped())) return;
        index = isLast ? 0 : index + 1;
    }
}

// Scales pull, braking and coasting as well as the grip in corners, so a slippery surface weakens
// them all.
float RaceCarSim::Friction(RoadSurfaceType a_surface) const {
    return m_configData->GetSurfaceFrictionCoefficient(a_surface) *
           (a_surface == RoadSurfaceType::Dirt ? m_carFrictionCoefficientDirt : m_carFrictionCoefficient);
}

void RaceCarSim::Accelerate(float a_deltaTime, const RaceTrack& a_track, bool a_throttle, CarStateData& a_state) const {
    const BaseCarConfigData& config = *m_configData;
    const float surfaceTopSpeed = a_state.currentSurfaceType == RoadSurfaceType::TrackBumps
                                      ? config.GetTrackBumpsTopSpeedForStat(m_suspensionStatRace)
                                      : m_topSpeed;
    a_state.isBraking = false;
    // A penalty rules out pulling, which sends each step of it through Decelerate, the one place
    // where the penalty timer runs down.
    const bool pulls =
        a_throttle && !a_state.finishedRace && a_state.penaltyTimer <= 0.0f && a_state.speed < surfaceTopSpeed;
    // The curve is read at the share of the car's own top speed, even on bumps, where the lower
    // limit only decides whether the car may pull.
    const float rate = pulls ? Lerp(m_maxTopAccelerationRate, config.MinAccelerationRate(),
                                    config.AccelerationProgressionCurve().Evaluate(a_state.speed / m_topSpeed))
                             : Decelerate(a_deltaTime, a_track, surfaceTopSpeed, a_state);
    a_state.acceleration = rate * Friction(a_state.currentSurfaceType);
    // The lower bound keeps the brakes from driving the car backwards.
    a_state.speed = Clamp(a_state.speed + a_state.acceleration * a_deltaTime, 0.0f, m_topSpeed);
}

float RaceCarSim::Decelerate(float a_deltaTime, const RaceTrack& a_track, float a_surfaceTopSpeed,
                             CarStateData& a_state) const {
    const BaseCarConfigData& config = *m_configData;
    float rate = 0.0f;
    // The speed limit goes before the brake zone, and a car slowed by it does not count as
    // braking. At a top speed of 55 and friction 1, one step of 0.02 s at the default -15 brings
    // the car to 54.7, from where it may pull again.
    if (a_state.speed >= a_surfaceTopSpeed) {
        rate = config.SurfaceSpeedLimitDecelerationFactor();
    } else if (a_state.finishedRace ||
               a_track.IsPointInBrakeZone(a_state.physicsPosition, a_state.currentSegmentIndex)) {
        a_state.isBraking = true;
        rate = m_brakingZoneDecelerationRate;
    } else {
        rate = Lerp(config.MinCoastingDecelerationRate(), config.MaxCoastingDecelerationRate(),
                    config.DeccelerationProgressionCurve().Evaluate(a_state.speed / m_topSpeed));
    }
    if (a_state.penaltyTimer <= 0.0f) return rate;
    a_state.penaltyTimer -= a_deltaTime;
    if (a_state.penaltyTimer <= k_penaltyCrumb) a_state.penaltyTimer = 0.0f;
    // The step that ends the penalty still gets its factor, though steering works again within
    // that same step.
    return rate * a_state.penaltyDecelerationFactor;
}

// Turns the heading a little towards the target and builds up drift when the corner asks for more
// than the tyres hold. The drift is kept apart from the heading until a penalty adds it to the
// body.
void RaceCarSim::SteerAndDrift(float a_deltaTime, CarStateData& a_state, const StepListeners& a_listeners) const {
    const BaseCarConfigData& config = *m_configData;
    if (a_state.speed < config.MinSteeringSpeed() || a_state.penaltyTimer > 0.0f) return;

    const Quat heading = a_state.physicsRotation;
    const Vec3 towardsTarget = a_state.currentSteeringTarget - a_state.physicsPosition;
    const Quat wanted = LookRotation(towardsTarget);
    // At the default turning rate of 1 and a step of 0.02 s, the heading covers about 2 percent of
    // the remaining turn.
    a_state.physicsRotation = Nlerp(heading, wanted, config.TurningRate() * a_deltaTime);

    const bool onDirt = a_state.currentSurfaceType == RoadSurfaceType::Dirt;
    const float grip =
        Friction(a_state.currentSurfaceType) * (onDirt ? m_topSampleDriftFactorDirt : m_topSampleDriftFactor);
    // Demand grows with the angle still to turn and with speed, and falls with grip: 10 degrees at
    // 30 m/s on a grip of 750 is 0.4. It uses the heading from before this step's turn.
    const float driftRate =
        config.DriftAccelerationFactorCurve().Evaluate(Angle(heading, wanted) * a_state.speed / grip);
    const float driftBefore = a_state.drift;
    // Below 1 the tyres hold and drift fades, by 4 percent in a step of 0.02 s. From 1 up, the
    // curve's value is the drift gained per second.
    if (driftRate >= 1.0f) {
        // Positive when the target lies to the right, so drift carries the side of the corner in
        // its sign.
        const float side = Sign(glm::dot(heading * k_right, towardsTarget));
        a_state.drift += side * driftRate * a_deltaTime;
    } else {
        a_state.drift = Lerp(a_state.drift, 0.0f, k_driftDecayRate * a_deltaTime);
    }

    // With the default 45 degrees per unit and a trigger of 45, the car spins once drift passes 1
    // on either side.
    if (std::abs(a_state.drift * config.DriftAngleMultiplier()) > config.SpinOutDriftAngleTrigger()) {
        SpinOut(std::abs(a_state.drift - driftBefore), a_state);
        a_listeners.onSpunOut();
    }
}

// How fast the drift grew in the last step decides how bad the spin is. A gain of 0.06 is severity
// 0.4, which lasts 0.25 + 0.4 x 1.25 = 0.75 s by default; at drift 1.02 the turn is 45.9 x 0.4,
// about 18 degrees. The car slides off by that angle to one side while its body turns twice as far
// to the other.
void RaceCarSim::SpinOut(float a_driftGained, CarStateData& a_state) const {
    const BaseCarConfigData& config = *m_configData;
    const float severity = a_driftGained / k_worstDriftGain;
    const float turn = a_state.drift * config.DriftAngleMultiplier() * severity;
    const float duration =
        Lerp(config.MinSpinOutPenaltyDurationSeconds(), config.MaxSpinOutPenaltyDurationSeconds(), severity);
    ApplyDrivingPenalty(a_state, config, duration, config.SpinOutDecelerationFactor(),
                        a_state.physicsRotation * Yaw(-turn), Yaw(2.0f * turn));
}

// The slide direction arrives by value, worked out before the body takes up the drift, so that
// rotation does not bend the slide. Callers must also read the drift beforehand, as it is 0
// afterwards. The duration must be above 0, because Move divides by it.
void RaceCarSim::ApplyDrivingPenalty(CarStateData& a_state, const BaseCarConfigData& a_configData, float a_duration,
                                     float a_decelerationFactor, Quat a_physicsDirection, Quat a_rotateCarBy) {
    a_state.penaltyTimer = a_state.penaltyDuration = a_duration;
    a_state.penaltyDecelerationFactor = a_decelerationFactor;
    a_state.penaltyPhysicsDirection = a_physicsDirection;
    // The body takes over the drift angle that was only shown until now.
    a_state.physicsRotation *= Yaw(std::exchange(a_state.drift, 0.0f) * a_configData.DriftAngleMultiplier());
    a_state.penaltyBodyRotationFrom = a_state.physicsRotation;
    a_state.penaltyBodyRotationTo = a_state.physicsRotation * a_rotateCarBy;
}

void RaceCarSim::Move(float a_deltaTime, CarStateData& a_state) const {
    const bool slides = a_state.penaltyTimer > 0.0f;
    a_state.velocityPrev = a_state.velocity;
    a_state.velocity = VelocityOf(a_state);
    a_state.physicsPosition += a_state.velocity * a_deltaTime;
    // A car that has come to rest stops turning, even if its penalty still runs.
    if (slides && a_state.speed > 0.0f) {
        // The share of the penalty that is over: 0.6 s left of 1.5 s gives 0.6.
        const float elapsed = 1.0f - a_state.penaltyTimer / a_state.penaltyDuration;
        a_state.physicsRotation = Nlerp(a_state.penaltyBodyRotationFrom, a_state.penaltyBodyRotationTo,
                                        m_configData->PenaltyRotationProgressionCurve().Evaluate(elapsed));
    }
}

// Moves the car's index on past every segment whose end it has crossed, and returns the segment
// whose racing line gives the height. The loop is bounded by the number of segments, so it ends
// even if the car seems to be beyond them all.
const RaceTrackSegment& RaceCarSim::AdvanceSegment(const RaceTrack& a_track, CarStateData& a_state,
                                                   const StepListeners& a_listeners) const {
    const RaceTrackSegment* segment = a_track.GetTrackSegment(a_state.currentSegmentIndex);
    const bool wasInCorner = segment->IsCorner();
    for (int visited = 0; visited < a_track.NumTrackSegments(); ++visited) {
        if (!segment->IsPointBeyondSegmentEnd(a_state.physicsPosition)) break;
        // The race may use fewer segments than the track has. Passing the last one used ends the
        // race, so a race is a single lap.
        if (++a_state.currentSegmentIndex >= a_track.NumTrackSegmentsUsedInRace()) {
            ++a_state.lap;
            a_listeners.onFinishedLap();
            a_state.finishedRace = true;
            // Without a loop the index stays past the last segment used, while this step still
            // takes its height from the segment just left.
            if (!a_track.IsTrackLooped()) break;
            a_state.currentSegmentIndex = 0;
        }
        segment = a_track.GetTrackSegment(a_state.currentSegmentIndex);
    }

    // With the default config this needs 25 / 45, or about 0.56, of drift on leaving the corner. A
    // spin-out in the same step has already set drift to 0, so it earns nothing.
    const float driftAngle = std::abs(a_state.drift * m_configData->DriftAngleMultiplier());
    if (wasInCorner && !segment->IsCorner() && driftAngle >= m_configData->GoodCornerExitDriftAngleRequirement()) {
        a_listeners.onGoodCorner();
    }
    return *segment;
}

void RaceCarSim::UpdateLookAheadCarSim(const RaceTrack& a_raceTrack, bool a_throttle) {
    const BaseCarConfigData& config = *m_configData;
    CarStateData& future = m_simCarStateData;
    future.CopyFrom(m_carStateData);
    m_simulatedPositions.clear();
    m_simulatedRotations.clear();
    m_simulatedPenaltyStates.clear();

    // The time between samples grows with speed, from 0.2 s at 30 mph to 0.5 s at 70 mph by
    // default; the speed is converted because these two limits are in miles per hour.
    const float pace = InverseLerp(config.MinSpeedHigherTimeStep(), config.MaxSpeedHigherTimeStep(),
                                   future.speed * k_mphPerMetrePerSecond);
    const float interval = Lerp(config.SimTimeStep(), config.HighSpeedTimeStep(), pace);
    for (int sample = 0; sample < m_numSimSamples; ++sample) {
        // Whole steps only, so an interval is rounded up: 0.2 s takes two steps of 0.12 s and
        // covers 0.24 s, and 0.5 s takes five and covers 0.6 s.
        for (float elapsed = 0.0f; elapsed < interval; elapsed += k_lookAheadStep) {
            CalculateCarPhysicsStep(k_lookAheadStep, a_raceTrack, a_throttle, future, k_nobody);
        }
        m_simulatedPositions.push_back(future.physicsPosition);
        m_simulatedRotations.push_back(future.physicsRotation);
        // A penalty after the finish can no longer cost time, so it does not count as risk.
        m_simulatedPenaltyStates.push_back(future.penaltyTimer > 0.0f && !future.finishedRace);
    }
}

// Two samples out of five under a penalty give 0.4. With no samples, as before the first update or
// with a sample count of 0, the risk is 0 and a division by zero is avoided.
float RaceCarSim::GetSpinOutRiskScore() const {
    if (m_simulatedPenaltyStates.empty()) return 0.0f;
    return static_cast<float>(std::ranges::count(m_simulatedPenaltyStates, true)) /
           static_cast<float>(m_simulatedPenaltyStates.size());
}
