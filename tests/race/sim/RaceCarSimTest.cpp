/*
 * Holds the car's driving physics to figures worked out in advance. The first test sets up one sim
 * on a small lap described in JSON, drives it in fixed steps of 0.02 s and compares it with
 * checkpoints on the way to the finish, so an error made early carries into the later ones. The
 * second settles which fields of a car's state go along in a copy and which start again, for copy
 * construction, assignment and CopyFrom.
 */
#include <array>

#include <gtest/gtest.h>

#include "race/sim/RaceCarSim.h"
#include "race/track/RaceTrack.h"

namespace {

/// A brake zone, a climb, dirt, and a corner that is taken too fast.
constexpr std::string_view k_lap = R"({
  "config": {
    "m_accelerationProgressionCurve": [[0, 0, 1.0, 1.0], [1, 1, 1.0, 1.0]],
    "m_deccelerationProgressionCurve": [[0, 0, 1.0, 1.0], [1, 1, 1.0, 1.0]],
    "m_spinOutRotationProgressionCurve": [[0, 0, 2, 2], [1, 1, 0, 0]],
    "m_driftAccelerationFactorCurve": [[0, 0, 1.0, 1.0], [3, 3, 1.0, 1.0]],
    "m_turningRate": 8,
    "m_minTopSampleDriftFactor": 110,
    "m_maxTopSampleDriftFactor": 150,
    "m_minTopSpeed": 20,
    "m_maxTopSpeed": 32,
    "m_minSpinOutPenaltyDurationSeconds": 1,
    "m_spinOutDecelerationFactor": 8
  },
  "stats": {"m_powerStat": 55},
  "track": {
    "m_trackWidth": 5,
    "m_trackSegments": [
      {"m_type": "Straight", "m_length": 45},
      {"m_type": "Corner", "m_radius": 8, "m_angle": 90},
      {"m_type": "Straight", "m_length": 30, "m_elevationDelta": 2},
      {"m_type": "Corner", "m_radius": 5, "m_angle": -120, "m_apexDelay": 0.2},
      {"m_type": "Straight", "m_length": 40},
      {"m_type": "Straight", "m_length": 80}
    ],
    "m_brakeZones": [{"m_startSegmentIndex": 0, "m_startSegmentDistance": 25,
                        "m_finishSegmentIndex": 1, "m_finishSegmentDistance": 4}],
    "m_surfaceZones": [{"m_startSegmentIndex": 2, "m_startSegmentDistance": 5,
                        "m_finishSegmentIndex": 3, "m_finishSegmentDistance": 6, "m_surfaceType": "Dirt"}]
  }
})";

TEST(RaceCarSim, FollowsALapWorkedOutInDoublePrecision) {
    // The step is the number of updates done before the comparison, so 100 means 100 x 0.02 = 2 s
    // of driving. Steps must ascend, since the car is never set back.
    struct Checkpoint {
        int step;
        Vec3 position;
        float speed;
        float penaltyTimer;
        float risk;
    };
    // The penalty timer runs down with the clock: from 420 to 424 it falls by 4 x 0.02 = 0.08,
    // from 1.1569 to 1.0769, and by 507 it has run out.
    const Checkpoint checkpoints[] = {
        {100, {-0.1850f, 0.0000f, 9.3748f}, 8.7303f, 0.0000f, 0.0f},
        {190, {-1.5103f, 0.0000f, 30.2806f}, 14.1725f, 0.0000f, 0.0f},
        {225, {-1.8161f, 0.0000f, 38.5571f}, 9.6225f, 0.0000f, 0.0f},
        {300, {6.5045f, 0.0000f, 53.1943f}, 14.0596f, 0.0000f, 0.0f},
        {360, {24.6170f, 0.9558f, 54.6672f}, 16.7330f, 0.0000f, 0.4f},
        {420, {44.7619f, 2.0000f, 57.0766f}, 18.1490f, 1.1569f, 0.6f},
        {424, {45.7890f, 2.0000f, 57.9214f}, 15.7307f, 1.0769f, 0.8f},
        {507, {49.0576f, 2.0000f, 61.7129f}, 2.8866f, 0.0000f, 0.0f},
        {600, {43.3165f, 2.0000f, 73.0163f}, 10.2397f, 0.0000f, 0.0f},
        {720, {26.9620f, 2.0000f, 101.4485f}, 16.5563f, 0.0000f, 0.0f},
    };
    const Json json = Json::Parse(k_lap);
    const DataReader lap(json, "lap");
    RaceTrack track;
    lap.Member("track").ReadInto(track);
    RaceCarSim sim;
    sim.SetupCarSim(lap.Member("stats").Read<CarBaseStats>(), track.StartCarPosition(), track.StartCarRotation(),
                    std::make_shared<BaseCarConfigData>(lap.Member("config").Read<BaseCarConfigData>()), {});

    // Bound once and read after each update, so CurrentCarState has to give the live state and not
    // a snapshot.
    const CarStateData& state = sim.CurrentCarState();
    int step = 0;
    for (const Checkpoint& expected : checkpoints) {
        for (; step < expected.step; ++step) {
            // The finish has to fall in exactly the last update: a car that is done sooner stops
            // the test here, and one still driving after 720 updates fails the check below the
            // loop.
            ASSERT_FALSE(state.finishedRace) << step;
            // The third argument is false for updates 190 to 224, which is 35 x 0.02 = 0.7 s, and
            // the expected speed drops from 14.17 to 9.62 meanwhile.
            sim.UpdateFullCarSim(0.02f, track, step < 190 || step >= 225, {});
        }
        EXPECT_LT(glm::distance(state.physicsPosition, expected.position), 0.05f) << step;
        EXPECT_NEAR(state.speed, expected.speed, 0.02f) << step;
        EXPECT_NEAR(state.penaltyTimer, expected.penaltyTimer, 0.01f) << step;
        EXPECT_FLOAT_EQ(sim.GetSpinOutRiskScore(), expected.risk) << step;
    }
    EXPECT_TRUE(state.finishedRace);
}

TEST(CarStateData, ACopyIsHandedTheMotionAndStartsItsStepDataAfresh) {
    CarStateData source(k_forward, Yaw(30.0f));
    source.speed = 12.0f;
    source.lap = 2;
    // Neither zero nor the k_up used below, so a value that was copied, cleared or left alone can
    // be told apart.
    source.velocity = source.velocityPrev = k_forward;
    source.isBraking = true;
    source.currentSurfaceType = RoadSurfaceType::Dirt;

    const CarStateData copy(source);
    CarStateData assigned;
    // Put there to be wiped: assignment must clear it, not merely skip it.
    assigned.velocity = k_up;
    assigned = source;
    CarStateData handed;
    handed.velocity = k_up;
    handed.CopyFrom(source);
    for (const CarStateData* state : std::array<const CarStateData*, 3>{&copy, &assigned, &handed}) {
        EXPECT_EQ(state->speed, 12.0f);
        EXPECT_EQ(state->lap, 2);
        EXPECT_EQ(state->physicsPosition, k_forward);
        EXPECT_EQ(state->velocityPrev, Vec3());
        EXPECT_FALSE(state->isBraking);
        EXPECT_EQ(state->currentSurfaceType, RoadSurfaceType::Asphalt);
    }
    EXPECT_EQ(copy.velocity, Vec3());
    EXPECT_EQ(assigned.velocity, Vec3());
    EXPECT_EQ(handed.velocity, k_up) << "CopyFrom leaves the step data as it was";
}

}  // namespace
