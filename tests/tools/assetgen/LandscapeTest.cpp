/*
 * Checks generated landscapes against the tracks they are built for. The parameterised fixture
 * reads the course and the scenery recipe of each listed track, and its tests walk along the road
 * or through the gantries' corners looking for places that break a limit in metres. A separate
 * test covers the triangulation of a square.
 */
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "assetgen/picture/ShadowMap.h"
#include "assetgen/world/Landscape.h"
#include "assetgen/world/SceneryFiles.h"
#include "assetgen/world/Terrain.h"
#include "assetgen/world/Tessellation.h"
#include "engine/scene/Assets.h"
#include "race/track/RaceTrackList.h"

namespace {

class EveryTrack : public testing::TestWithParam<std::string> {
protected:
    // The order of these members matters: the course is read from the file named here, and the
    // recipe needs the course's biome.
    const std::string m_file = "tracks/" + GetParam() + ".json";
    const Course m_course = Course::Read(Assets::ReadJson(m_file), m_file);
    const SceneryRecipe m_recipe = ReadSceneryRecipe(m_course.biome, GetParam());
};

TEST_P(EveryTrack, KeepsClearOfItselfAndLiesOnLandThatIsWetOnlyAtItsFords) {
    const Terrain terrain(m_course, m_recipe, {});
    for (float along = 0.0f; along < m_course.Length(); along += 1.5f) {
        const Station& station = m_course.At(along);
        for (const float side : {-1.0f, -0.33f, 0.47f, 1.0f}) {
            const Vec3 road = station.Beside(side * m_course.halfWidth);
            const float gap = road.y - terrain.At(Flat(road)).position.y;
            ASSERT_TRUE(gap > 0.01f && gap < 0.3f) << gap << " m at " << along;
        }
        // Starts 40 m ahead because neighbouring stretches are close by nature. Looped courses are
        // left out, since their end comes back to their start.
        for (float later = along + 40.0f; later < m_course.Length() && !m_course.looped; later += 2.0f) {
            ASSERT_GT(glm::distance(Flat(station.position), Flat(m_course.At(later).position)), 12.0f) << along;
        }
        const auto isFord = [&](float a_offset) {
            return m_course.At(along + a_offset).surface == RoadSurfaceType::WaterCrossing;
        };
        const bool wet = station.position.y < terrain.WaterLevel();
        // Wet road may begin a little outside a ford, but a ford may not be dry: a wet station 2 m
        // before a crossing passes through isFord(3.0f).
        ASSERT_TRUE(wet ? isFord(-3.0f) || isFord(0.0f) || isFord(3.0f) : !isFord(0.0f)) << along;
    }
}

TEST_P(EveryTrack, HasNoSceneryBetweenTheCamerasAndTheRoad) {
    const Landscape landscape = Landscape::Build(m_course, m_recipe, ModelLibrary::Load());
    for (const float turn : {-30.0f, 30.0f}) {
        const Vec3 towardsCamera = FromEuler({48.0f, m_course.cameraYaw + turn, 0.0f}) * -k_forward;
        // Treats the camera as a distant light: what would lie in shadow is what the camera cannot
        // see. Gantries are not among the casters; the next test deals with them.
        const ShadowMap view(std::array{&landscape.land, &landscape.objects, &landscape.details}, m_course.Bounds(),
                             towardsCamera, 0.25f);
        for (float along = 0.0f; along < m_course.finish + 20.0f; along += 1.0f) {
            for (const float side : {-0.8f, 0.8f}) {
                ASSERT_EQ(view.Visibility(m_course.At(along).Beside(side * m_course.halfWidth), k_up), 1.0f) << along;
            }
        }
    }
}

/// A gantry's legs stand wide of the run-off, out of the way of the cameras' view of a car beside them, and what spans
/// the road hangs well above the cars.
TEST_P(EveryTrack, HasGantriesThatStandWideOfTheRoadAndSpanItHighAboveTheCars) {
    constexpr float k_leastWidthBeyondRim = 0.5f;  ///< metres
    constexpr float k_leastHeightOverRoad = 3.0f;  ///< metres
    const Landscape landscape = Landscape::Build(m_course, m_recipe, ModelLibrary::Load());
    // Without faces the loop below would pass with nothing checked.
    ASSERT_FALSE(landscape.gantries.faces.empty());
    const float rim = m_course.halfWidth + m_course.runOffWidth;
    for (const Face& face : landscape.gantries.faces) {
        for (const Corner& corner : face.corners) {
            const auto [station, distance] = m_course.NearestTo(Flat(corner.position));
            if (distance >= rim + k_leastWidthBeyondRim) continue;
            ASSERT_GE(corner.position.y - station->position.y, k_leastHeightOverRoad)
                << distance << " m from the middle of the road";
        }
    }
}

TEST(Tessellation, CoversItsSquareWithoutCracksOrFolds) {
    // Negative in a ring from 35 to 45 around the centre: at 42 it is 2 - 5 = -3.
    const Tessellation plan({}, [](Vec2 a_point) { return std::abs(glm::length(a_point) - 40.0f) - 5.0f; });
    std::set<std::pair<int, int>> edges;
    for (const auto [a, b, c] : plan.Facets()) {
        const auto raised = [&](int a_index) { return Raised(plan.Points()[a_index], 0.0f); };
        ASSERT_GT(glm::cross(raised(b) - raised(a), raised(c) - raised(a)).y, 0.0f);
        edges.insert({{a, b}, {b, c}, {c, a}});
    }
    for (const auto& [from, to] : edges) {
        // Neighbours run along a shared edge in opposite directions, so an edge without its
        // reverse is a crack unless it starts at the outer border, more than 500 from the centre.
        ASSERT_TRUE(edges.contains({to, from}) || glm::length(plan.Points()[from]) > 500.0f);
    }
}

// The track ids become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Listed, EveryTrack,
                         testing::ValuesIn(Assets::Require<RaceTrackList>("catalogues/Tracks")->GetAllTrackIds()),
                         [](const auto& a_case) { return a_case.param; });

}  // namespace
