/*
 * Drives laps and measures how much of the car the scenery hides from the camera. SceneryInView
 * files the scenery's triangles in SightBlockers once per track, in world space, so a mesh that
 * moves later is still tested where it first stood. HiddenShareOfCar then sends a grid of sight
 * lines from the main camera to the CarBox on every third racing frame, and Block looks for a
 * triangle in the way of each. The test repeats this for each window shape, camera and throttle
 * policy, and gathers the faults into one string.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "presentation/StagedRace.h"
#include "presentation/cameras/CameraController.h"
#include "presentation/props/PropController.h"
#include "race/track/RaceTrackList.h"

namespace {

using Triangle = std::array<Vec3, 3>;

/// Where a segment first meets a triangle, as a share of the segment, or a value of 1 or more for nowhere.
float Meets(const Triangle& a_triangle, Vec3 a_from, Vec3 a_to) {
    // This is the Möller-Trumbore method: u and v place the hit along the triangle's two edges,
    // and all three results share one determinant.
    const Vec3 line = a_to - a_from;
    const Vec3 edgeA = a_triangle[1] - a_triangle[0];
    const Vec3 edgeB = a_triangle[2] - a_triangle[0];
    const Vec3 across = glm::cross(line, edgeB);
    const float determinant = glm::dot(edgeA, across);
    // Near zero, the line runs parallel to the triangle or the triangle has no area, and the
    // divisions below would be meaningless. The sign is ignored, so a triangle blocks from both
    // sides.
    if (std::abs(determinant) < 1e-9f) return 1.0f;
    const Vec3 offset = a_from - a_triangle[0];
    const float u = glm::dot(offset, across) / determinant;
    if (u < 0.0f || u > 1.0f) return 1.0f;
    const Vec3 up = glm::cross(offset, edgeA);
    const float v = glm::dot(line, up) / determinant;
    if (v < 0.0f || u + v > 1.0f) return 1.0f;
    const float share = glm::dot(edgeB, up) / determinant;
    // A hit at or behind the start counts as nowhere. One past the end comes back as a share above
    // 1, which is why callers must test for less than 1.
    return share > 0.0f ? share : 1.0f;
}

/// Triangles filed by the squares of ground they stand over, so that a sight line meets only those near it.
class SightBlockers {
public:
    // Files the triangle under each square that its bounding rectangle touches. That may include
    // squares it doesn't cross, which costs time but changes no result, since Meets does the exact
    // test.
    void Add(const Triangle& a_triangle) {
        const auto index = static_cast<std::uint32_t>(m_triangles.size());
        m_triangles.push_back(a_triangle);
        Vec2 low(1e9f), high(-1e9f);
        for (const Vec3& corner : a_triangle) {
            low = glm::min(low, Vec2(corner.x, corner.z));
            high = glm::max(high, Vec2(corner.x, corner.z));
        }
        const IVec2 from = CellOf(low);
        const IVec2 to = CellOf(high);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) m_cells[Key({x, y})].push_back(index);
        }
    }

    std::size_t Size() const { return m_triangles.size(); }

    /// The first thing found on the segment.
    std::optional<Vec3> Block(Vec3 a_from, Vec3 a_to) const {
        // Walks the squares that the segment crosses, seen from above, in order.
        const Vec2 start(a_from.x, a_from.z);
        const Vec2 run = Vec2(a_to.x, a_to.z) - start;
        IVec2 cell = CellOf(start);
        const IVec2 last = CellOf(start + run);
        const IVec2 step(run.x < 0.0f ? -1 : 1, run.y < 0.0f ? -1 : 1);
        // Gives the share of the segment at which it first leaves its square along one axis. From
        // x = 3 with a run of 4, the next edge is at 4, so the share is 0.25, and later edges
        // follow every 2 / 4 = 0.5. An axis without any run gets a huge share, so that the walk
        // steps along the other.
        const auto firstCrossing = [&](int a_axis) {
            if (run[a_axis] == 0.0f) return 1e9f;
            const float edge = static_cast<float>(cell[a_axis] + (step[a_axis] > 0 ? 1 : 0)) * k_cell;
            return (edge - start[a_axis]) / run[a_axis];
        };
        Vec2 next(firstCrossing(0), firstCrossing(1));
        const Vec2 each(run.x == 0.0f ? 1e9f : k_cell / std::abs(run.x),
                        run.y == 0.0f ? 1e9f : k_cell / std::abs(run.y));
        // Rounding can carry the walk past the last square without landing on it, and the count
        // then ends the loop.
        for (int guard = 0; guard < 10000; ++guard) {
            if (const auto found = m_cells.find(Key(cell)); found != m_cells.end()) {
                for (const std::uint32_t index : found->second) {
                    // Returns the first hit in filing order, not the nearest one in the square.
                    // That is enough to tell whether the view is blocked, but the point serves
                    // only as a hint to what blocks it.
                    if (const float share = Meets(m_triangles[index], a_from, a_to); share < 1.0f)
                        return Lerp(a_from, a_to, share);
                }
            }
            if (cell == last) return {};
            const int axis = next.x < next.y ? 0 : 1;
            cell[axis] += step[axis];
            next[axis] += each[axis];
        }
        return {};
    }

private:
    static constexpr float k_cell = 2.0f;  ///< metres

    // Floor keeps the squares even on both sides of zero: -0.5 / 2 goes to square -1, where a
    // plain cast would put it in square 0.
    static IVec2 CellOf(Vec2 a_point) { return IVec2(glm::floor(a_point / k_cell)); }
    // Packs x into the upper half and y into the lower. The unsigned cast matters for a negative
    // y, whose sign bits would otherwise spread over x.
    static std::int64_t Key(IVec2 a_cell) {
        return (static_cast<std::int64_t>(a_cell.x) << 32) ^ static_cast<std::uint32_t>(a_cell.y);
    }

    std::vector<Triangle> m_triangles;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> m_cells;
};

/// The race itself may pass in front of its car: the cars, the ground with the road painted on it, the water of a ford,
/// and the breakable props at the road's edge, which are there to be driven into. Smoke and the displays are drawn by
/// other renderers.
bool IsPartOfTheRace(const MeshRenderer& a_renderer) {
    const SceneObject& object = a_renderer.Object();
    if (object.GetComponentInParent<RaceCar>(true) || object.GetComponentInParent<PropController>(true)) return true;
    // The walk starts at the object itself, so a mesh at any depth below the ground counts. The
    // spaces round Water are part of the match: a name that is just that word does not count.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->Name() == "Ground" || above->Name().find(" Water ") != std::string::npos) return true;
    }
    return false;
}

// Reads the main camera's culling mask and the current scene, so a race must have been started
// first.
SightBlockers SceneryInView() {
    SightBlockers blockers;
    const LayerMask seen = Camera::Main()->CullingMask();
    for (const MeshRenderer* renderer : Scenes::Current().FindComponents<MeshRenderer>()) {
        if (!renderer->GetMesh() || !seen.Contains(renderer->Object().Layer()) || IsPartOfTheRace(*renderer)) continue;
        const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
        Triangle triangle;
        std::size_t corner = 0;
        // Corners arrive one by one and each third one completes a triangle, so this relies on the
        // mesh giving the three corners of a triangle in a row.
        renderer->GetMesh()->ForEachCorner([&](Vec3 a_corner) {
            triangle[corner++] = Vec3(toWorld * Vec4(a_corner, 1.0f));
            if (corner < 3) return;
            blockers.Add(triangle);
            corner = 0;
        });
    }
    return blockers;
}

/// The box round the body, which is 1.75 m long, 1.05 m wide and under a metre high.
struct CarBox {
    // Half sizes to the right, up and ahead, so the box is 1.1 by 0.9 by 1.8 m, slightly larger
    // than the body. The lift equals the half height, which puts the box's underside at the car's
    // origin.
    static constexpr Vec3 k_half{0.55f, 0.45f, 0.9f};
    static constexpr float k_lift = 0.45f;  ///< metres from the car's origin to the box's middle

    /// Where a line from the eye first enters the box, as a share of its length, or nothing.
    std::optional<float> Entry(Vec3 a_eye, Vec3 a_through) const {
        // Works in the car's space, where the box is aligned with the axes. On each axis the line
        // is between the two faces from near to far, and it is in the box where all three ranges
        // overlap. With the eye at z = -5.9 and a run of 10, near is 5 / 10 = 0.5 and far is 6.8 /
        // 10 = 0.68.
        const Vec3 from = toCar * Vec4(a_eye, 1.0f);
        const Vec3 run = Vec3(toCar * Vec4(a_through, 1.0f)) - from;
        // Starting at 0 makes an eye inside the box enter at once and rules out a box behind the
        // eye, whose leave is negative.
        float enter = 0.0f, leave = 1e9f;
        for (int axis = 0; axis < 3; ++axis) {
            // A line parallel to these faces cannot be divided by its run: it misses if it lies
            // outside them, and otherwise this axis sets no limit.
            if (std::abs(run[axis]) < 1e-9f) {
                if (std::abs(from[axis]) > k_half[axis]) return {};
                continue;
            }
            float near = (-k_half[axis] - from[axis]) / run[axis];
            float far = (k_half[axis] - from[axis]) / run[axis];
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
        }
        if (enter > leave) return {};
        return enter;
    }

    std::array<Vec3, 8> Corners() const {
        std::array<Vec3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the signs, so i = 5 gives right, down, ahead.
            const Vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
            corners[i] = Vec3(toWorld * Vec4(sign * k_half, 1.0f));
        }
        return corners;
    }

    static CarBox Of(const Transform& a_car) {
        CarBox box;
        // The lift is applied in the car's own space, so the box leans with the car on a slope.
        box.toWorld = glm::translate(a_car.LocalToWorld(), k_up * k_lift);
        box.toCar = glm::inverse(box.toWorld);
        return box;
    }

    Mat4 toWorld{1.0f};
    Mat4 toCar{1.0f};
};

struct Cover {
    float share = 0.0f;  ///< of the car's outline on screen
    Vec3 by;             ///< a point of what covers it, in metres right, up and ahead of the car
};

/// How much of the car the scenery hides, from a grid of points across the box round it on screen.
Cover HiddenShareOfCar(const SightBlockers& a_scenery, const RaceCar& a_car) {
    constexpr int k_grid = 12;
    const Camera& camera = *Camera::Main();
    const CarBox box = CarBox::Of(a_car.GetTransform());
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec3& corner : box.Corners()) {
        const Vec3 seen = camera.WorldToScreen(corner);
        // With a corner level with the camera or behind it, the outline on screen cannot be
        // bounded, and the frame counts as nothing hidden.
        if (seen.z <= 0.0f) return {};
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    const Vec3 eye = camera.GetTransform().Position();
    int onCar = 0;
    int hidden = 0;
    Vec3 by;
    for (int row = 0; row < k_grid; ++row) {
        for (int column = 0; column < k_grid; ++column) {
            const Vec2 share((static_cast<float>(column) + 0.5f) / k_grid, (static_cast<float>(row) + 0.5f) / k_grid);
            const Vec3 through = camera.ScreenToWorld(Vec3(low + (high - low) * share, 1.0f));
            // The point on screen is taken at depth 1, so the line is stretched a hundredfold to
            // reach the car and beyond.
            const Vec3 beyond = eye + (through - eye) * 100.0f;
            const auto entry = box.Entry(eye, beyond);
            // The screen rectangle is larger than the box's outline. Points that miss the box are
            // left out, so the share is of the car and not of the rectangle.
            if (!entry) continue;
            ++onCar;
            // Anything nearer than the near clip distance is not drawn, so the sight line starts
            // there. It ends where it enters the box, so that scenery behind the car cannot count.
            const Vec3 start = eye + glm::normalize(beyond - eye) * camera.NearClip();
            const auto blocker = a_scenery.Block(start, Lerp(eye, beyond, *entry));
            if (!blocker) continue;
            if (hidden++ == 0) by = a_car.GetTransform().InverseTransformPoint(*blocker);
        }
    }
    return {onCar == 0 ? 0.0f : static_cast<float>(hidden) / static_cast<float>(onCar), by};
}

class SceneryInViewTest : public StagedRace, public testing::WithParamInterface<std::string> {
protected:
    VirtualCamera& Shot(std::string_view a_name) const {
        return *m_rig.Object().FindChild(a_name)->GetComponent<VirtualCamera>();
    }

    CameraController& m_rig = *m_stage.GetComponentInChildren<CameraController>();
};

TEST_P(SceneryInViewTest, NothingButTheRaceHidesTheCarFromAnyCameraAtAnyWindowShape) {
    constexpr float k_mostHidden = 0.1f;
    constexpr int k_everyFrames = 3;
    const std::string& track = GetParam();
    StartRace(track);
    const SightBlockers scenery = SceneryInView();
    // An empty or nearly empty collection would let every frame pass, so the test stops here
    // instead.
    ASSERT_GT(scenery.Size(), 1000u);

    std::string faults;
    int checked = 0;
    int atFault = 0;
    for (const IVec2& window : {IVec2(1280, 720), IVec2(1024, 768), IVec2(2560, 1080)}) {
        m_host.Resize(window);
        for (const std::string_view camera : {"Framing", "Chase", "Drone", "Helicopter", "Aerial"}) {
            for (const bool careful : {true, false}) {
                m_manager.SetCameraIndex(static_cast<int>(m_rig.GetCameraType(&Shot(camera))));
                StartRace(track);
                int frame = 0;
                int lapAtFault = 0;
                std::string first;
                // The condition returns false on every path: it serves to look at each frame, and
                // the drive goes on to its own end.
                DriveUntil(
                    [&] {
                        // Frames are counted only while racing, because the state is tested before
                        // the increment.
                        if (m_manager.CurrentState() != RaceState::Racing || ++frame % k_everyFrames != 0) return false;
                        ++checked;
                        const auto [share, by] = HiddenShareOfCar(scenery, Car());
                        if (share <= k_mostHidden) return false;
                        if (lapAtFault++ == 0)
                            first =
                                Format("{0}% at {1} m, by something {2:F1} m right, {3:F1} up, {4:F1} ahead",
                                       RoundToInt(share * 100.0f), RoundToInt(Car().TrackDistance()), by.x, by.y, by.z);
                        return false;
                    },
                    careful ? ThrottlePolicy::Careful() : ThrottlePolicy::FlatOut());
                if (lapAtFault == 0) continue;
                atFault += lapAtFault;
                faults += Format("{0} {1}x{2} {3}: {4} frames, first {5}; ", camera, window.x, window.y,
                                 careful ? "careful" : "flat", lapAtFault, first);
            }
        }
    }
    // Comparing the whole string with an empty one prints every faulty combination in a single
    // failure.
    EXPECT_EQ(faults, "") << atFault << " of " << checked << " frames";
}

// The track ids become test names, for which GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryTrack, SceneryInViewTest,
                         testing::ValuesIn(Assets::Require<RaceTrackList>("catalogues/Tracks")->GetAllTrackIds()),
                         [](const auto& a_case) { return a_case.param; });

}  // namespace
