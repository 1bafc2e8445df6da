/*
 * Checks which shot the output camera shows and where that puts the subject on screen. The shared
 * rig holds a target, an output camera with its brain, and two shots: Behind trails the target and
 * aims at it, Above frames it from a fixed angle. Tests change priorities, offsets or the window,
 * run frames and then read the output camera, so the views measured have passed through both shot
 * and brain. Screen positions are in viewport units, with the centre at 0.5.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/cameras/CameraStages.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

class CamerasTest : public EngineTest {
protected:
    SceneObject& Part(std::string_view a_name) const { return *m_rig.FindChild(a_name); }
    VirtualCamera& Shot(std::string_view a_name) const { return *Part(a_name).GetComponent<VirtualCamera>(); }
    Camera& Output() const { return *Part("Output").GetComponent<Camera>(); }
    float TargetsDistanceFromCentre() const {
        return glm::distance(Vec2(Output().WorldToViewport(Part("Target").GetTransform().Position())), Vec2(0.5f));
    }

    // Behind has priority 1 and Above leaves its own unset, so Behind is live until a test raises
    // the other. The names in m_follow and m_lookAt refer to objects in this same tree.
    SceneObject& m_rig = Spawn(R"({"children": [
        {"name": "Target", "position": [5, 0, 5]},
        {"name": "Output", "Camera": {}, "CameraBrain": {}},
        {"name": "Behind", "VirtualCamera": {"m_priority": 1, "m_fieldOfView": 60, "m_follow": "Target", "m_lookAt": "Target"},
         "AimComposer": {}, "FollowBody": {"m_followOffset": [0, 3, -4], "m_damping": 0.5}, "CameraNoise": {},
         "TimelinePlayer": {"m_timeline": {"tracks": [{"field": "VirtualCamera.m_fieldOfView", "keys": [[0, 60], [2, 20, "Linear"]]}]}}},
        {"name": "Above", "rotation": [50, 160, 0], "VirtualCamera": {"m_blendSeconds": 1, "m_fieldOfView": 30, "m_follow": "Target"},
         "FramingBody": {"m_cameraDistance": 20, "m_targetZoneLow": [0.3, 0.25], "m_targetZoneHigh": [0.7, 0.6]}}]})");
};

TEST_F(CamerasTest, AShotStartsInPlaceAndThenTrailsItsTarget) {
    Step();
    // The first frame places the camera undamped at the target plus the offset: (5, 0, 5) + (0, 3,
    // -4) = (5, 3, 1).
    EXPECT_LT(glm::distance(Output().GetTransform().Position(), Vec3(5.0f, 3.0f, 1.0f)), 1e-4f);
    Part("Target").GetTransform().SetPosition({15.0f, 0.0f, 5.0f});
    Step(30);
    // Thirty frames are half a second, one damping time, which covers 1 - 1/e or 63.2% of the 10
    // moved: 5 + 6.32 = 11.32. The aim does not lag with the body, so the target is still centred.
    EXPECT_NEAR(Output().GetTransform().Position().x, 11.32f, 0.01f);
    EXPECT_LT(TargetsDistanceFromCentre(), 1e-3f);
}

TEST_F(CamerasTest, ABlendKeepsTheSubjectCentredAndNeverJumpsEvenWhenTurnedBack) {
    Step();
    const auto blendFor = [this](int a_frames) {
        for (int i = 0; i < a_frames; ++i) {
            const Vec3 before = Output().GetTransform().Position();
            Step();
            // A failed ASSERT leaves just this lambda, and the test goes on. The two shots stand
            // many units apart, so a cut between them would exceed the limit of 1 a frame.
            ASSERT_LT(glm::distance(Output().GetTransform().Position(), before), 1.0f);
            ASSERT_LT(TargetsDistanceFromCentre(), 1e-3f);
        }
    };
    Shot("Above").SetPriority(2);
    blendFor(30);
    // Halfway through the one-second blend, midway between 60 and 30 degrees.
    EXPECT_NEAR(Output().FieldOfView(), 45.0f, 0.1f);
    // Falling below Behind's 1 turns the blend back before it is done, and switching Behind off
    // ten frames later turns it once more. Each turn has to start from the view then on screen, or
    // the camera would jump.
    Shot("Above").SetPriority(0);
    blendFor(10);
    Part("Behind").SetActive(false);
    // One frame more than a second, so the blend is over and the field of view can be compared
    // exactly.
    blendFor(61);
    EXPECT_EQ(Output().FieldOfView(), 30.0f);
    EXPECT_NEAR(glm::distance(Output().GetTransform().Position(), Vec3(5.0f, 0.0f, 5.0f)), 20.0f, 1e-3f);
}

TEST_F(CamerasTest, AFramingShotSlidesOnlyAsFarAsKeepsItsTargetInItsZoneAtAnyWindowShape) {
    Shot("Above").SetPriority(2);
    auto& body = *Part("Above").GetComponent<FramingBody>();
    for (const IVec2& window : {IVec2(1280, 720), IVec2(1024, 768), IVec2(2520, 1080)}) {
        m_host.Resize(window);
        // A small offset is kept as asked; larger ones along each axis, and both at once, stop at the zone's edges.
        const std::pair<Vec3, Vec2> cases[] = {
            {{1.0f, 0.0f, 0.0f}, {-1.0f, -1.0f}},  {{40.0f, 0.0f, 0.0f}, {0.3f, -1.0f}},
            {{-40.0f, 0.0f, 0.0f}, {0.7f, -1.0f}}, {{0.0f, 40.0f, 0.0f}, {-1.0f, 0.25f}},
            {{0.0f, -40.0f, 0.0f}, {-1.0f, 0.6f}}, {{-40.0f, -40.0f, 0.0f}, {0.7f, 0.6f}}};
        // The second pair says where the target must land on x and y. A -1 marks an axis where
        // nothing is clamped and the offset point itself sits at 0.5. Moving the view 40 to the
        // right, for example, sends the target left until it stops at 0.3.
        for (const auto& [offset, edges] : cases) {
            // Turned by the shot's rotation, the offset runs along the camera's own right and up,
            // as a world vector that can be added to the target's position.
            const Vec3 inCameraAxes = Part("Above").GetTransform().Rotation() * offset;
            body.SetTrackedObjectOffset(inCameraAxes);
            // Longer than the shot's one-second blend, so the settled view is measured.
            RunFor(2.0);
            const Vec2 seen(Output().WorldToViewport(Part("Target").GetTransform().Position()));
            const std::string where = Format("{0}x{1}, offset {2} {3}", window.x, window.y, offset.x, offset.y);
            for (const int axis : {0, 1}) {
                if (edges[axis] >= 0.0f) {
                    EXPECT_NEAR(seen[axis], edges[axis], 1e-3f) << where;
                } else {
                    const Vec3 asked =
                        Output().WorldToViewport(Part("Target").GetTransform().Position() + inCameraAxes);
                    EXPECT_NEAR(asked[axis], 0.5f, 1e-3f) << where;
                }
            }
        }
    }
}

TEST_F(CamerasTest, AFramingShotKeepsEveryCornerOfTheSubjectItLooksAtInItsZoneWhereverItsFollowedPointIsAndHowItTurns) {
    // Priority 3 puts Close above the rig's shots. It follows Point but has to frame Subject, 4
    // units away.
    const SceneObject& shot = Spawn(R"({"children": [
        {"name": "Point", "position": [5, 0, 5]},
        {"name": "Subject", "position": [5, 0, 9], "rotation": [0, 40, 0]},
        {"name": "Close", "rotation": [50, 160, 0],
         "VirtualCamera": {"m_priority": 3, "m_fieldOfView": 30, "m_follow": "Point", "m_lookAt": "Subject"},
         "FramingBody": {"m_cameraDistance": 20, "m_targetZoneLow": [0.3, 0.25], "m_targetZoneHigh": [0.7, 0.6],
                         "m_subjectCentre": [0, 0.5, 0], "m_subjectHalfSize": [0.5, 0.5, 1]}}]})");
    Transform& subject = shot.FindChild("Subject")->GetTransform();
    auto& body = *shot.FindChild("Close")->GetComponent<FramingBody>();
    const Quat turn = shot.FindChild("Close")->GetTransform().Rotation();
    for (const IVec2& window : {IVec2(1280, 720), IVec2(1024, 768)}) {
        m_host.Resize(window);
        for (const Vec3& offset : {Vec3(40.0f, 0.0f, 0.0f), Vec3(0.0f, -40.0f, 0.0f), Vec3(-40.0f, 40.0f, 0.0f)}) {
            body.SetTrackedObjectOffset(turn * offset);
            RunFor(2.0);
            // The bounds start reversed, so that corners on screen replace them.
            Vec2 low(1.0f), high(0.0f);
            // These are the box's eight corners, its centre (0, 0.5, 0) plus or minus (0.5, 0.5,
            // 1). The subject's own turn of 40 degrees is left out of them.
            for (const Vec3& corner :
                 {Vec3(-0.5f, 0.0f, -1.0f), Vec3(0.5f, 1.0f, 1.0f), Vec3(0.5f, 0.0f, -1.0f), Vec3(-0.5f, 1.0f, 1.0f),
                  Vec3(-0.5f, 1.0f, -1.0f), Vec3(0.5f, 0.0f, 1.0f), Vec3(0.5f, 1.0f, -1.0f), Vec3(-0.5f, 0.0f, 1.0f)}) {
                const Vec2 seen(Output().WorldToViewport(subject.Position() + corner));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
            const std::string where = Format("{0}x{1}, offset {2} {3}", window.x, window.y, offset.x, offset.y);
            EXPECT_GT(std::min(low.x - 0.3f, low.y - 0.25f), -1e-3f) << where;
            EXPECT_GT(std::min(0.7f - high.x, 0.6f - high.y), -1e-3f) << where;
            // It slides no further than it must: the box touches the edge it was pushed towards.
            const float touching = offset.x > 0.0f ? low.x - 0.3f : offset.x < 0.0f ? 0.7f - high.x : 0.6f - high.y;
            // A view moved right pushes the box to the left edge, one moved left to the right
            // edge, and one moved down to the top edge. For the diagonal offset this looks at x
            // alone.
            EXPECT_NEAR(touching, 0.0f, 1e-3f) << where;
            // The box stays upright along the world's axes, so that a spinning subject does not shake the view.
            const Vec3 before = Output().GetTransform().Position();
            subject.SetRotation(subject.Rotation() * Yaw(70.0f));
            Step();
            EXPECT_LT(glm::distance(Output().GetTransform().Position(), before), 1e-4f) << where;
        }
    }
}

TEST_F(CamerasTest, AFramingShotStandsFurtherBackInAWindowTooNarrowForItsLeastWidth) {
    const SceneObject& shot = Spawn(R"({"children": [
        {"name": "Point", "position": [5, 0, 5]},
        {"name": "Wide", "rotation": [50, 160, 0], "VirtualCamera": {"m_priority": 3, "m_fieldOfView": 30, "m_follow": "Point"},
         "FramingBody": {"m_cameraDistance": 20, "m_leastWidth": 20}}]})");
    const Vec3 point = shot.FindChild("Point")->GetTransform().Position();
    // 20 m back shows 19.06 m across at 16:9 and 25 m at 21:9.
    const std::pair<IVec2, float> cases[] = {{{1280, 720}, 20.993f}, {{1024, 768}, 27.99f}, {{2520, 1080}, 20.0f}};
    // The width in view is 2 * distance * tan(15°) * aspect. To show 20 across, 16:9 needs 20 /
    // 0.9527 = 20.993 and 4:3 needs 20 / 0.7145 = 27.99. The widest window already shows enough,
    // so its distance stays at 20.
    for (const auto& [window, distance] : cases) {
        m_host.Resize(window);
        Step(2);
        EXPECT_NEAR(glm::distance(Output().GetTransform().Position(), point), distance, 0.01f) << window.x;
    }
}

TEST_F(CamerasTest, NoiseShakesTheViewWithoutDrifting) {
    // The aim holds the target at the centre, so the distance measured is the noise alone. The
    // lower limit shows that it moves at all, the upper one that 300 frames of it do not add up.
    Part("Behind").GetComponent<CameraNoise>()->SetAmplitude(1.0f);
    float most = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Step();
        most = std::max(most, TargetsDistanceFromCentre());
    }
    EXPECT_GT(most, 0.001f);
    EXPECT_LT(most, 0.01f);
}

TEST_F(CamerasTest, ATimelineIsScrubbedOrPlaysToItsLastKey) {
    auto& timeline = *Part("Behind").GetComponent<TimelinePlayer>();
    timeline.SetTime(0.5f);
    timeline.Evaluate();
    Step(10);
    // A quarter of the way along the two-second track: 60 - 0.25 * 40 = 50. Ten frames change
    // nothing, as a timeline that is not playing does not advance.
    EXPECT_FLOAT_EQ(Output().FieldOfView(), 50.0f);
    timeline.Play();
    // Play goes on from the scrubbed 0.5 s, leaving 1.5 s: after 1.4 s it still runs, after 1.6 s
    // it has stopped and holds the last key.
    RunFor(1.4);
    EXPECT_TRUE(timeline.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_FLOAT_EQ(Output().FieldOfView(), 20.0f);
}

}  // namespace
