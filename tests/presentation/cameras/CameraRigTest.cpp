#include <algorithm>
#include <string_view>

#include "engine/animation/cameras/CameraStages.h"
#include "engine/render/Camera.h"
#include "presentation/StagedRace.h"
#include "presentation/cameras/CameraController.h"

namespace {

class CameraRigTest : public StagedRace {
protected:
    static bool IsInView(Vec3 a_point, float a_margin = 0.0f) {
        const Vec3 seen = Camera::Main()->WorldToViewport(a_point);
        return seen.z > 0.0f && std::min(seen.x, seen.y) > a_margin && std::max(seen.x, seen.y) < 1.0f - a_margin;
    }
    bool CarIsOutOfView() const { return !IsInView(Car().GetTransform().Position(), 0.08f); }
    VirtualCamera& Shot(std::string_view a_name) const {
        return *m_rig.Object().FindChild(a_name)->GetComponent<VirtualCamera>();
    }
    bool IsShowing(std::string_view a_name) const {
        return glm::distance(Camera::Main()->GetTransform().Position(), Shot(a_name).Pose().position) < 1e-3f;
    }

    CameraController& m_rig = *m_stage.GetComponentInChildren<CameraController>();
};

TEST_F(CameraRigTest, EachCountdownCutsToTheIntroAndHasLeftItByTheStart) {
    StartRace("CloverRun");
    EXPECT_TRUE(IsShowing("Intro"));
    DriveUntil([this] { return Car().RaceTimer() > 5.0f; });
    m_manager.ResetRace();
    Step(2);
    EXPECT_TRUE(IsShowing("Intro"));
    DriveUntil([this] { return CarIsOutOfView() || m_manager.CurrentState() == RaceState::Racing; });
    EXPECT_TRUE(IsShowing("Framing"));
}

TEST_F(CameraRigTest, TheFramingShowsTheCarAndTheRoadAheadAtAnyWindowShape) {
    for (const int width : {960, 1680}) {
        m_host.Resize({width, 720});
        StartRace("MillpondLoop");
        const RaceTrack& track = *m_manager.CurrentTrack();
        EXPECT_FALSE(DriveUntil([&] {
            constexpr float k_secondsToReact = 0.55f;
            const float ahead = std::min(Car().TrackDistance() + Car().Speed() * k_secondsToReact, track.TrackLength());
            return CarIsOutOfView() || !IsInView(track.GetPositionFromTrackDistance(ahead));
        })) << width
            << " wide, at " << Car().RaceTimer();
    }
}

TEST_F(CameraRigTest, EveryOtherCameraKeepsTheCarInViewForALap) {
    for (const std::string_view name : {"Aerial", "Helicopter", "Drone", "Chase"}) {
        m_manager.SetCameraIndex(static_cast<int>(m_rig.GetCameraType(&Shot(name))));
        StartRace("RedMesa");
        EXPECT_FALSE(DriveUntil([this] { return CarIsOutOfView(); })) << name << " at " << Car().RaceTimer();
        EXPECT_TRUE(IsShowing(name));
    }
}

TEST_F(CameraRigTest, BumpsShakeTheChosenCameraUntilTheyEndOrTheRaceRestarts) {
    StartRace("CloverRun");
    const auto shakeOn = [this](RoadSurfaceType a_surface) {
        Car().OnRoadSurfaceChange(a_surface);
        RunFor(0.1);
        return Shot("Framing").GetComponent<CameraNoise>()->Amplitude();
    };
    EXPECT_EQ(shakeOn(RoadSurfaceType::TrackBumps), 1.0f);
    EXPECT_EQ(shakeOn(RoadSurfaceType::Dirt), 0.0f);
    shakeOn(RoadSurfaceType::TrackBumps);
    m_manager.ResetRace();
    Step();
    EXPECT_EQ(Shot("Framing").GetComponent<CameraNoise>()->Amplitude(), 0.0f);
}

}  // namespace
