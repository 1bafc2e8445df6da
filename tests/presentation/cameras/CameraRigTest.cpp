#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/cameras/CameraStages.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Camera.h"
#include "presentation/StagedRace.h"
#include "presentation/cameras/CameraController.h"
#include "presentation/cameras/RoadFraming.h"
#include "race/sim/ThrottlePolicy.h"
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

TEST_F(CameraRigTest, NearTheEndOfATrackThatDoesNotLoopTheFramingLooksAtItsEndAndNotItsStart) {
    StartRace("CloverRun");
    const RaceTrack& track = *m_manager.CurrentTrack();
    ASSERT_FALSE(track.IsTrackLooped());
    const RaceTrackSegment& last = *track.GetTrackSegment(track.NumTrackSegments() - 1);
    const Vec3 end = last.GetRacingLinePointFromSegmentDistance(last.TrackLength());
    for (const float left : {30.0f, 1.0f}) {
        const auto distances =
            RoadFraming::SampleDistances(track.TrackLength() - left, track.TrackLength(), track.IsTrackLooped());
        EXPECT_LT(glm::distance(track.GetPositionFromTrackDistance(distances.back()), end), 0.01f) << left;
    }
}

/// Where the race screen's displays sit, in canvas units from its template: the canvas is 1136 x 640 or more, scaled
/// to fit inside the window.
struct Display {
    const char* name;
    Vec2 anchor;  ///< 0 or 1 for a corner, 0.5 for the centre, from the lower left
    Vec2 inset;   ///< from the anchored edges
    Vec2 size;
    bool isBrief = false;  ///< up for a moment at a time: it may pass over the road far ahead, never over the car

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
    Display{"stage label", {0.0f, 1.0f}, {24.0f, 8.0f}, {300.0f, 48.0f}},
    // With the best time beside the clock.
    Display{"timer", {0.5f, 1.0f}, {0.0f, 8.0f}, {330.0f, 48.0f}},
    Display{"pause and coins", {1.0f, 1.0f}, {24.0f, 8.0f}, {190.0f, 48.0f}},
    Display{"rev counter", {1.0f, 0.0f}, {24.0f, 20.0f}, {204.0f, 204.0f}},
    Display{"pedal", {1.0f, 0.0f}, {236.0f, 22.0f}, {56.0f, 84.0f}},
    Display{"rewind", {0.0f, 0.0f}, {32.0f, 24.0f}, {108.0f, 142.0f}},
    Display{"messages", {0.5f, 0.0f}, {0.0f, 24.0f}, {250.0f, 68.0f}, true},
};

/// The corners of a box round the body, which is 1.75 m long, 1.05 m wide and under a metre high, on the screen.
Rect CarOnScreen(const Transform& a_car) {
    Vec2 low(1e9f), high(-1e9f);
    for (const float along : {-0.9f, 0.9f}) {
        for (const float across : {-0.55f, 0.55f}) {
            for (const float up : {0.0f, 0.9f}) {
                const Vec3 corner =
                    a_car.Position() + a_car.Forward() * along + a_car.Right() * across + a_car.Up() * up;
                const Vec2 seen(Camera::Main()->WorldToScreen(corner));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
    }
    return Rect::FromCorners(low, high);
}

/// What a player could not see in this frame, or nothing. The road ahead counts while the car is driven, not while it
/// is rewound.
std::string HiddenFromView(const RaceCar& a_car, const RaceTrack& a_track, IVec2 a_window) {
    const Rect car = CarOnScreen(a_car.GetTransform());
    for (const Display& display : k_displays) {
        if (car.Overlaps(display.InWindow(a_window))) return display.name;
    }
    if (a_car.IsRewinding()) return {};
    constexpr float k_secondsToReact = 0.55f;
    const float ahead = std::min(a_car.TrackDistance() + a_car.Speed() * k_secondsToReact, a_track.TrackLength());
    const Vec3 road = Camera::Main()->WorldToScreen(a_track.GetPositionFromTrackDistance(ahead));
    if (road.z <= 0.0f || !Rect::FromCorners({}, Vec2(a_window)).Contains(Vec2(road)))
        return "the road ahead, off screen";
    for (const Display& display : k_displays) {
        if (!display.isBrief && display.InWindow(a_window).Contains(Vec2(road)))
            return "the road ahead, under the " + std::string(display.name);
    }
    return {};
}

/// A lap of a track as a player drives it, careful or flat out, with the road camera. One track a case, so that the
/// tracks run side by side.
class FramedLaps : public CameraRigTest, public testing::WithParamInterface<std::string> {
protected:
    FramedLaps() {
        m_manager.OnRewindAvailabilityStateChange.Add(
            [this](bool a_offered) { m_rewindOfferedAt = a_offered ? Car().RaceTimer() : k_noOffer; });
    }

    /// Calls back after each frame that shows the road camera, up to the finish, where the camera stops to watch the
    /// car go. Flat out, each spin-out on which a rewind is offered is undone once the car has slid for a while.
    void DriveTheTrack(ThrottlePolicy a_foot, const std::function<void()>& a_onFrame) {
        StartRace(GetParam());
        m_rewindOfferedAt = k_noOffer;
        DriveUntil(
            [&] {
                RewindOnceSlid();
                if (IsShowing("Framing") && !Car().IsFinished()) a_onFrame();
                return false;
            },
            a_foot);
    }

    int m_rewindsTaken = 0;

private:
    static constexpr float k_noOffer = -1.0f;

    void RewindOnceSlid() {
        constexpr float k_slideSeconds = 0.8f;
        if (m_rewindOfferedAt == k_noOffer || Car().RaceTimer() < m_rewindOfferedAt + k_slideSeconds) return;
        m_rewindOfferedAt = k_noOffer;
        m_manager.SetRewindTimeState(true);
        ++m_rewindsTaken;
    }

    float m_rewindOfferedAt = k_noOffer;
};

TEST_P(FramedLaps, TheFramingKeepsTheCarClearOfTheDisplaysAndTheRoadAheadInView) {
    for (const IVec2& window :
         {IVec2(1280, 720), IVec2(1024, 768), IVec2(1920, 1080), IVec2(2560, 1080), IVec2(1680, 1050)}) {
        m_host.Resize(window);
        for (const auto& [foot, feet] :
             {std::pair(ThrottlePolicy::Careful(), "careful"), std::pair(ThrottlePolicy::FlatOut(), "flat")}) {
            m_rewindsTaken = 0;
            int framesFramed = 0;
            int framesAtFault = 0;
            std::string first;
            DriveTheTrack(foot, [&] {
                ++framesFramed;
                const std::string hidden = HiddenFromView(Car(), *m_manager.CurrentTrack(), window);
                if (hidden.empty()) return;
                if (framesAtFault++ == 0) first = Format("{0} at {1} s", hidden, Car().RaceTimer());
            });
            EXPECT_EQ(framesAtFault, 0) << window.x << "x" << window.y << ", " << feet << ": of " << framesFramed
                                        << " frames, first " << first;
            if (feet == std::string_view("flat"))
                EXPECT_GT(m_rewindsTaken, 0) << "flat out, the car spins and is rewound";
        }
    }
}

/// Nose to tail through the middle of the body, in pixels.
float CarLengthOnScreen(const Transform& a_car) {
    constexpr float k_halfLength = 0.875f;
    const auto seen = [&](float a_along) {
        return Vec2(Camera::Main()->WorldToScreen(a_car.Position() + a_car.Forward() * a_along + a_car.Up() * 0.45f));
    };
    return glm::distance(seen(k_halfLength), seen(-k_halfLength));
}

TEST_P(FramedLaps, TheRoadCameraShowsTheCarLargeEnoughToWatch) {
    // The median length over a careful lap, in pixels. A 4:3 window is framed wider, to keep the road ahead in view
    // across it, and shows a smaller car.
    for (const auto& [window, least] : {std::pair(IVec2(1280, 720), 90.0f), std::pair(IVec2(1024, 768), 75.0f)}) {
        m_host.Resize(window);
        std::vector<float> seen;
        DriveTheTrack(ThrottlePolicy::Careful(), [&] { seen.push_back(CarLengthOnScreen(Car().GetTransform())); });
        ASSERT_FALSE(seen.empty());
        auto middle = seen.begin() + static_cast<std::ptrdiff_t>(seen.size() / 2);
        std::ranges::nth_element(seen, middle);
        EXPECT_GE(*middle, least) << window.x << "x" << window.y << ", the median length of the car in pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, FramedLaps,
                         testing::ValuesIn(Assets::Require<RaceTrackList>("catalogues/Tracks")->GetAllTrackIds()),
                         [](const auto& a_case) { return a_case.param; });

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
