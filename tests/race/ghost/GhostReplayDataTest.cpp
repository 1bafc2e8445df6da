/*
 * Follows a recorded lap through its life: frames are added, written to JSON, read back, replayed
 * by elapsed time and rewound.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "race/ghost/GhostReplayData.h"

namespace {

// Frames are one second apart, the first at 1 s, so a frame's time is also its place in the order.
void Record(GhostReplayData& a_recording, float a_z, float a_yaw = 0.0f) {
    a_recording.AddFrameData(1.0f, CarStateData(k_forward * a_z, Yaw(a_yaw)), 45.0f);
}

TEST(GhostReplayData, ASavedLapTurnsTheShortWayAndStopsAtItsEnd) {
    GhostReplayData recording;
    Record(recording, 0.0f, 358.0f);
    Record(recording, 10.0f, 4.0f);
    GhostReplayData ghost = GhostReplayData::FromJson(Json::Parse(recording.ToJson().Dump()), "ghost");

    Vec3 position;
    Vec3 rotation;
    float drift = 0.0f;
    // 1.5 s is halfway between the frames at 1 s and 2 s, so z is 5. Yaw goes from 358 up to 364
    // and is at 361, which is 1; the long way round would give 181.
    EXPECT_FALSE(ghost.UpdateReplayState(1.5f, position, rotation, drift));
    EXPECT_FLOAT_EQ(position.z, 5.0f);
    EXPECT_NEAR(DeltaAngle(0.0f, rotation.y), 1.0f, 0.01f);
    // 2.5 s is past the last frame, so the replay reports its end and holds the last position
    // instead of running on to 15.
    EXPECT_TRUE(ghost.UpdateReplayState(1.0f, position, rotation, drift));
    EXPECT_FLOAT_EQ(position.z, 10.0f);
}

TEST(GhostReplayData, AFileWhoseTimesNoLapCanHaveIsRefused) {
    const auto file = [](const std::string& a_lastTime) {
        return Json::Parse(R"({"m_times": [0, )" + a_lastTime + R"(], "m_drifts": [0, 0],
            "m_positions": [{"x": 0, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 9}],
            "m_rotations": [{"x": 0, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 0}]})");
    };
    for (const char* time : {"1.8e19", "-0.5"}) {
        EXPECT_THROW(GhostReplayData::FromJson(file(time), "ghost"), DataError) << time;
    }

    GhostReplayData hour = GhostReplayData::FromJson(file("3600"), "ghost");
    Vec3 position;
    Vec3 rotation;
    float drift = 0.0f;
    // The call that reports the end counts too. 14,400 frames of 0.25 s reach 3600 s exactly,
    // which is not yet past the end, and one more makes 14,401. A quarter is exact in binary, so
    // no rounding creeps in.
    int frames = 1;
    while (!hour.UpdateReplayState(0.25f, position, rotation, drift) && frames < 20'000) ++frames;
    EXPECT_EQ(frames, 14'401) << "an hour's lap still plays to its end";
}

TEST(GhostReplayData, RecordingAfterARewindDropsWhatWasUndone) {
    GhostReplayData recording;
    for (const float z : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) Record(recording, z);
    const float rewoundTo = recording.RewindState(3.0f).state.physicsPosition.z;
    // Put behind all the others, so that only an undone frame, at 4, 5 or 6, could lie beyond the
    // place rewound to.
    Record(recording, -1.0f);

    EXPECT_TRUE(std::ranges::is_sorted(recording.Times()));
    EXPECT_EQ(recording.Times().back(), 4.0f);
    for (const Vec3& position : recording.Positions()) EXPECT_LE(position.z, rewoundTo);
}

}  // namespace
