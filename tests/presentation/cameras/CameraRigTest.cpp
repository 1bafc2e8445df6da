#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/animation/cameras/CameraStages.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Camera.h"
#include "presentation/StagedRace.h"
#include "presentation/cameras/CameraController.h"
#include "race/track/RaceTrackList.h"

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

/// Where the race screen's corner displays sit, in canvas units from its template: the canvas is 1136 x 640 or more,
/// scaled to fit inside the window.
struct Display {
    const char* name;
    Vec2 anchor;  ///< 0 or 1 for a corner, 0.5 for the centre, from the lower left
    Vec2 inset;   ///< from the anchored edges
    Vec2 size;

    Rect InWindow(IVec2 a_window) const {
        const Vec2 window(a_window);
        const float scale = std::min(window.x / 1136.0f, window.y / 640.0f);
        const Vec2 side = anchor * 2.0f - 1.0f;
        const Vec2 centre = window * anchor - side * (inset + size / 2.0f) * scale;
        return Rect::FromCorners(centre - size * scale / 2.0f, centre + size * scale / 2.0f);
    }
};

constexpr std::array k_displays{
    // The stage label is as wide as its names; 300 holds the longest track and opponent.
    Display{"stage label", {0.0f, 1.0f}, {24.0f, 20.0f}, {300.0f, 68.0f}},
    Display{"timer", {0.5f, 1.0f}, {0.0f, 20.0f}, {216.0f, 88.0f}},
    Display{"pause and coins", {1.0f, 1.0f}, {24.0f, 20.0f}, {212.0f, 64.0f}},
    Display{"rev counter", {1.0f, 0.0f}, {24.0f, 20.0f}, {204.0f, 204.0f}},
    Display{"pedal", {1.0f, 0.0f}, {236.0f, 22.0f}, {56.0f, 84.0f}},
    Display{"rewind", {0.0f, 0.0f}, {32.0f, 24.0f}, {108.0f, 142.0f}},
};

TEST_F(CameraRigTest, OnEveryTrackTheFramingKeepsTheCarClearOfTheDisplaysAndTheRoadAheadInView) {
    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks")->GetAllTrackIds();
    for (const IVec2& window : {IVec2(1280, 720), IVec2(1024, 768)}) {
        m_host.Resize(window);
        for (const std::string& name : tracks) {
            StartRace(name);
            const RaceTrack& track = *m_manager.CurrentTrack();
            std::string fault;
            DriveUntil([&] {
                if (!IsShowing("Framing")) return false;
                const Transform& car = Car().GetTransform();
                Vec2 low(1e9f), high(-1e9f);
                // The corners of a box round the body, which is 1.75 m long, 1.05 m wide and under a metre high.
                for (const float along : {-0.9f, 0.9f}) {
                    for (const float across : {-0.55f, 0.55f}) {
                        for (const float up : {0.0f, 0.9f}) {
                            const Vec3 corner =
                                car.Position() + car.Forward() * along + car.Right() * across + car.Up() * up;
                            const Vec2 seen(Camera::Main()->WorldToScreen(corner));
                            low = glm::min(low, seen);
                            high = glm::max(high, seen);
                        }
                    }
                }
                for (const Display& display : k_displays) {
                    if (Rect::FromCorners(low, high).Overlaps(display.InWindow(window))) fault = display.name;
                }
                constexpr float k_secondsToReact = 0.55f;
                const float ahead =
                    std::min(Car().TrackDistance() + Car().Speed() * k_secondsToReact, track.TrackLength());
                if (!IsInView(track.GetPositionFromTrackDistance(ahead))) fault = "the road ahead out of view";
                return !fault.empty();
            });
            EXPECT_EQ(fault, "") << name << " at " << window.x << "x" << window.y << ", " << Car().RaceTimer() << " s";
        }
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
