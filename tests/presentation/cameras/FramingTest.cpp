/*
 * Checks where a camera is placed: which distances along a track are sampled as road, how far the
 * view shifts to centre those samples, and how a following camera settles behind its target. The
 * RoadFraming tests call static functions on plain numbers, while the last one spawns a small
 * scene and steps it.
 */
#include <cmath>
#include <vector>

#include "presentation/cameras/CameraFollow.h"
#include "presentation/cameras/RoadFraming.h"
#include "support/EngineTest.h"

namespace {

TEST(RoadFraming, SamplesTheNextMarksAndStopsAtTheEndOfAnOpenTrack) {
    const auto onMark = RoadFraming::SampleDistances(12.0f, 100.0f, false);
    EXPECT_EQ(std::vector(onMark.begin(), onMark.begin() + 3), (std::vector{12.0f, 12.5f, 13.0f}));
    // On a closed track the distances run on past the length instead of wrapping: 80.25 on a track
    // of 100 ends at 120.25.
    const auto between = RoadFraming::SampleDistances(80.25f, 100.0f, true);
    EXPECT_EQ(std::vector(between.end() - 2, between.end()), (std::vector{120.0f, 120.25f}));
    EXPECT_EQ(RoadFraming::SampleDistances(80.25f, 100.0f, false).back(), std::nextafter(100.0f, 0.0f));
}

TEST(RoadFraming, CentresOnAsMuchRoadAsFits) {
    // In the first case the samples span 0.4 to 0.7 and 0.5 to 0.6, so their middle is 0.55 on
    // both axes, 0.05 from the screen's middle at 0.5.
    const struct {
        const char* road;
        std::vector<Vec2> samples;
        Vec2 offset;
    } cases[] = {
        {"all fits", {{0.5f, 0.5f}, {0.7f, 0.55f}, {0.4f, 0.6f}}, {0.05f, 0.05f}},
        {"a full axis ignores the way back", {{0.5f, 0.5f}, {0.5f, 0.9f}, {0.6f, 0.0f}}, {0.05f, 0.1f}},
        {"ends where it leaves the screen", {{0.9f, 0.5f}, {1.5f, 0.6f}, {0.5f, 0.3f}}, {0.15f, 0.025f}},
    };
    for (const auto& [road, samples, offset] : cases) {
        EXPECT_LT(glm::distance(RoadFraming::OffsetToCentre(samples, {0.8f, 0.2f}), offset), 1e-5f) << road;
    }
}

using CameraFollowTest = EngineTest;

TEST_F(CameraFollowTest, EasesToItsPlaceBehindATurnedTargetAndLooksAtIt) {
    const SceneObject& rig = Spawn(R"({"children": [{"name": "Target", "position": [10, 0, 0], "rotation": [0, 90, 0]},
        {"name": "Eye", "CameraFollow": {"m_objectToFollow": "Target", "m_positionOffset": [0, 0, -4],
                                         "m_matchTargetRotation": true, "m_lookAtTarget": true, "m_trackingSpeed": 6}}]})");
    const Transform& eye = rig.FindChild("Eye")->GetTransform();
    Step();
    // Turned by 90 degrees, the target faces along x, so four metres behind it is 10 - 4 = 6. The
    // first step covers a tenth of the way, 0.6.
    EXPECT_NEAR(eye.Position().x, 0.6f, 1e-3f);
    RunFor(8.0);
    EXPECT_NEAR(eye.Position().x, 6.0f, 1e-3f);
    EXPECT_LT(Angle(eye.Forward(), k_right), 0.2f);
}

}  // namespace
