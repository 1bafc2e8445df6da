#pragma once

#include "engine/core/math/Math.h"
#include "race/track/RoadSurfaceType.h"

class RaceTrackSegment;

inline constexpr float k_mphPerMetrePerSecond = 2.23694f;

/// The part of a car's state that is handed from one state to another, and that a rewind brings back.
struct CarMotionData {
    static constexpr Quat k_unset{0.0f, 0.0f, 0.0f, 0.0f};

    bool finishedRace = false;
    Vec3 physicsPosition;
    Quat physicsRotation = k_unset;
    Quat penaltyPhysicsDirection = k_unset;  ///< the way the car slides during a penalty
    Quat penaltyBodyRotationFrom = k_unset;
    Quat penaltyBodyRotationTo = k_unset;
    float drift = 0.0f;  ///< signed; the handling's multiplier turns it into degrees
    float speed = 0.0f;
    float acceleration = 0.0f;
    const RaceTrackSegment* currentCornerSegment = nullptr;  ///< this and the next are reserved
    float currentCornerTargetSpeed = 0.0f;
    int currentSegmentIndex = 0;          ///< runs on past the end after the finish
    int currentTrackingSegmentIndex = 0;  ///< the segment that holds the steering target
    Vec3 currentSteeringTarget;
    float penaltyTimer = 0.0f;  ///< seconds left
    float penaltyDuration = 0.0f;
    float penaltyDecelerationFactor = 0.0f;
    int lap = 0;
};

/// What a step works out for the state it moves, and no other state is handed.
struct CarStepData {
    Vec3 velocity;
    Vec3 velocityPrev;
    bool isBraking = false;
    RoadSurfaceType currentSurfaceType = RoadSurfaceType::Asphalt;
};

/// One simulated car at one step.
struct CarStateData : CarMotionData, CarStepData {
    CarStateData() = default;
    explicit CarStateData(const CarMotionData& a_motion) : CarMotionData(a_motion) {}
    CarStateData(Vec3 a_position, Quat a_rotation)
        : CarMotionData{.physicsPosition = a_position, .physicsRotation = a_rotation} {}
    /// A copy is a new state handed the other's motion, so it starts without the other's step data.
    CarStateData(const CarStateData& a_other) : CarStateData(static_cast<const CarMotionData&>(a_other)) {}
    CarStateData& operator=(const CarStateData& a_other) {
        CarMotionData::operator=(a_other);
        CarStepData::operator=({});
        return *this;
    }
    // A move keeps everything: it is the same state in another place.
    CarStateData(CarStateData&&) = default;
    CarStateData& operator=(CarStateData&&) = default;
    ~CarStateData() = default;

    /// The step data keeps its own values.
    void CopyFrom(const CarMotionData& a_otherStateData) { CarMotionData::operator=(a_otherStateData); }
};
