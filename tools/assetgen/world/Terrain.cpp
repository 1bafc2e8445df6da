/*
 * Models the land round a course as a triangulated plan with one height for each of its points.
 * The constructor fixes the core and the water first, then computes natural heights, levels the
 * clearings and finally lowers whatever would cover the road. Land and Water both start from the
 * finished facets and cut them along the zero lines of fields such as height, slope or noise. Each
 * cut takes its part out of what the earlier ones left, so the order of the cuts decides which
 * colour wins.
 */
#include "assetgen/world/Terrain.h"

#include <algorithm>
#include <cmath>

#include "assetgen/picture/Rasteriser.h"
#include "engine/core/math/Noise.h"

namespace {

constexpr float k_closeUp = 13.0f;  ///< metres from the road within which the facets are at their smallest
constexpr float k_belowRoad = 0.05f;
constexpr float k_fordDepth = 0.2f;
constexpr float k_steepestBank = 0.85f;  ///< less than the cameras' pitch, so that land cannot hide the car

// Makes nearly flat treads, with most of the rise between 0.4 and 0.6 of a step. With a step of
// 10, a height of 13 becomes 10.36, 15 stays 15, and 17 becomes 19.64. The step must not be 0.
float Terraced(float a_height, float a_step) {
    const float level = std::floor(a_height / a_step);
    const float within = a_height / a_step - level;
    return (level + 0.12f * within + 0.88f * glm::smoothstep(0.4f, 0.6f, within)) * a_step;
}

Shape& Tint(Shape& a_shape, Color a_color) {
    return a_shape.Paint([=](const Corner&) { return a_color; });
}

/// Moves the part where the field is negative from a_rest to a_done, in that colour.
void Peel(Shape& a_rest, Shape& a_done, Color a_color, const std::function<float(const Corner&)>& a_field) {
    auto [part, rest] = a_rest.Split(a_field);
    a_done.Add(Tint(part, a_color));
    a_rest = std::move(rest);
}

}  // namespace

float Patchiness(Vec2 a_point, float a_size) {
    // The offset depends on the size, so fields of different sizes do not line up, while equal
    // sizes give the same patches everywhere. The result is kept within 0..1, which the thresholds
    // elsewhere count on.
    const Vec2 scaled = a_point / a_size + a_size * 0.37f;
    return Clamp01(PerlinNoise(scaled.x, scaled.y) + 0.35f * (PerlinNoise(scaled.y * 2.7f, scaled.x * 2.7f) - 0.5f));
}

Terrain::Terrain(const Course& a_course, const SceneryRecipe& a_recipe, const std::vector<Clearing>& a_clearings)
    : m_course(a_course), m_recipe(a_recipe), m_plan(Flat(a_course.Bounds().Centre()), [&a_course](Vec2 a_point) {
          // Negative within k_closeUp of the road, where the plan should be finest, and growing
          // with the distance beyond.
          return a_course.NearestTo(a_point).distance - k_closeUp;
      }) {
    const Extent bounds = a_course.Bounds();
    const Vec3 margin(k_margin, 16.0f, k_margin);
    // NaturalHeight reads the core, the water level and the channels, so these must be set before
    // the first point gets its height.
    m_core = {bounds.min - margin, bounds.max + margin};
    PlanWater();
    for (const Vec2& point : m_plan.Points()) m_points.push_back(Raised(point, NaturalHeight(point)));
    for (const Clearing& clearing : a_clearings) Level(clearing);
    // This comes last, because levelling a clearing can raise points and so bring a facet back
    // over the road.
    SinkBelowRoad();
}

void Terrain::PlanWater() {
    // One level serves the whole map. Without a ford it lies 0.9 m below the course's lowest
    // bound; with several fords, the last one sets it.
    m_waterLevel = m_course.Bounds().min.y - 0.9f;
    const auto isFord = [](const Station& a_station) { return a_station.surface == RoadSurfaceType::WaterCrossing; };
    const auto end = m_course.stations.end();
    for (auto first = m_course.stations.begin(); (first = std::find_if(first, end, isFord)) != end;) {
        // Each unbroken run of ford stations gives one channel, which crosses the road at the
        // run's middle and reaches 11 m to either side.
        const auto last = std::find_if_not(first, end, isFord);
        const Station& middle = first[(last - first) / 2];
        m_waterLevel = middle.position.y + k_fordDepth;
        m_channels.push_back({Flat(middle.Beside(-11.0f)), Flat(middle.Beside(11.0f)), 5.0f});
        first = last;
    }
    for (const Pool& pool : m_recipe.pools) {
        const auto place = [&](Spot a_spot) {
            return Flat(m_course.At(m_course.DistanceOf(a_spot.x)).Beside(a_spot.y));
        };
        for (std::size_t i = 0; i < pool.path.size(); ++i) {
            // The first point is joined to itself, so a pool with a single point becomes a round
            // lake. Three points give a circle and two stretches.
            m_channels.push_back({place(pool.path[i == 0 ? 0 : i - 1]), place(pool.path[i]), pool.radius});
        }
    }
}

// Negative in the water and positive on land. The noise shifts the shore by up to 2.5 m either
// way, and without channels the result stays near 1000, which keeps the bank out of play.
float Terrain::ShoreDistance(Vec2 a_point) const {
    float nearest = 1000.0f;
    for (const auto& [from, to, radius] : m_channels) {
        const Vec2 along = to - from;
        // The lower bound avoids dividing by zero for the channels whose two ends are the same
        // point.
        const float share = Clamp01(glm::dot(a_point - from, along) / std::max(glm::dot(along, along), 1e-6f));
        nearest = std::min(nearest, glm::distance(a_point, from + along * share) - radius);
    }
    return nearest + 5.0f * (Patchiness(a_point, 15.0f) - 0.5f);
}

float Terrain::NaturalHeight(Vec2 a_point) const {
    float heights = 0.0f;
    float weights = 0.0f;
    for (std::size_t i = 0; i < m_course.stations.size(); i += 8) {
        const Vec3 road = m_course.stations[i].position;
        const Vec2 offset = Flat(road) - a_point;
        // The added 4 keeps the weight finite on top of a station. There it is 1/16, against
        // 1/1600 at 6 m, so the nearest road dominates the average.
        const float spread = glm::dot(offset, offset) + 4.0f;
        heights += road.y / (spread * spread);
        weights += 1.0f / (spread * spread);
    }
    const auto [station, distance] = m_course.NearestTo(a_point);
    const float beyond = std::max(distance - m_course.halfWidth - m_course.runOffWidth - 0.8f, 0.0f);

    // Relief starts at nothing beside the road and is full 20 m out. With hills = 5 it ranges from
    // -6.3 to 8.7 m.
    float relief = m_recipe.hills * 3.0f * (Patchiness(a_point, 42.0f) - 0.42f) * glm::smoothstep(0.0f, 20.0f, beyond);
    if (m_recipe.terraces > 0.0f) relief = Terraced(relief, m_recipe.terraces);
    relief += 0.55f * (Patchiness(a_point, 4.3f) - 0.5f);
    // Zero inside the core, so mountains rise only outside it and reach their full height after
    // 170 m.
    const float outside = glm::distance(a_point, glm::clamp(a_point, Flat(m_core.min), Flat(m_core.max)));
    relief += m_recipe.mountains * glm::smoothstep(0.0f, 170.0f, outside) * 2.0f * Patchiness(a_point, 120.0f);

    const float shore = ShoreDistance(a_point);
    // Hollows are held at least 0.7 m above the water level, so that land floods only where a
    // channel lowers the bank.
    const float dry = std::max(heights / weights + relief, m_waterLevel + 0.7f + 0.4f * Patchiness(a_point, 6.0f));
    // A shore distance of -4 gives a bed 1.2 m under the water, and the bed goes no deeper than 2
    // m. On land the square makes the bank climb quickly, 8 m at a distance of 10, so it soon
    // stops limiting the height.
    const float bank = m_waterLevel + std::max(shore * 0.3f, -2.0f) + 0.05f * std::pow(std::max(shore, 0.0f), 2.0f);
    const float road = station->position.y - k_belowRoad;
    // The lowest limit wins. The last one caps the slope away from the road: 10 m beyond the rim,
    // land may stand at most 8.5 m above it.
    const float free = std::min(std::min(dry, bank), road + beyond * k_steepestBank);
    return glm::mix(road, free, glm::smoothstep(0.0f, 4.0f, beyond));
}

void Terrain::Level(const Clearing& a_clearing) {
    // The height is read before any point moves, since At uses the very points that the loop
    // changes. A clearing whose centre is under water is left alone.
    const float height = At(a_clearing.centre).position.y;
    if (height < m_waterLevel) return;
    for (Vec3& point : m_points) {
        const float outside = glm::distance(Flat(point), a_clearing.centre) - a_clearing.radius;
        if (outside > 5.0f || point.y < m_waterLevel) continue;
        const float beyondRoad = m_course.NearestTo(Flat(point)).distance - m_course.halfWidth - m_course.runOffWidth;
        // Full levelling inside the radius fades out over 5 m. The second factor protects the
        // road's surroundings: nothing moves within 1 m of the run-off's rim, and the full effect
        // starts at 3.5 m.
        const float share = (1.0f - glm::smoothstep(0.0f, 5.0f, outside)) * glm::smoothstep(1.0f, 3.5f, beyondRoad);
        point.y = glm::mix(point.y, height, share);
    }
}

/// Facets are wider than the road's bends and crests, so some would cut through it.
void Terrain::SinkBelowRoad() {
    const float reach = m_course.halfWidth + m_course.runOffWidth;
    for (const Station& station : m_course.stations) {
        for (int i = -10; i <= 10; ++i) {
            const auto [facet, weights] = m_plan.Locate(Flat(station.Beside(reach * static_cast<float>(i) / 10.0f)));
            const float height = Weighted(weights, m_points[facet[0]].y, m_points[facet[1]].y, m_points[facet[2]].y);
            const float excess = std::max(height - (station.position.y - k_belowRoad), 0.0f);
            // Sharing the excess out by weight lowers the facet at this spot by exactly the
            // excess. With weights 0.5, 0.5 and 0 and an excess of 0.2, the first two corners drop
            // by 0.2 and the third stays. Points only go down, so later stations cannot undo
            // earlier ones.
            for (int k = 0; k < 3; ++k) m_points[facet[k]].y -= excess * weights[k] / glm::dot(weights, weights);
        }
    }
}

Terrain::Ground Terrain::At(Vec2 a_point) const {
    const auto [facet, weights] = m_plan.Locate(a_point);
    const Vec3 a = m_points[facet[0]];
    const Vec3 b = m_points[facet[1]];
    const Vec3 c = m_points[facet[2]];
    return {Weighted(weights, a, b, c), Normalized(glm::cross(b - a, c - a))};
}

Shape Terrain::Facets() const {
    Shape shape;
    for (const auto [a, b, c] : m_plan.Facets()) shape.AddTriangle(m_points[a], m_points[b], m_points[c], k_white);
    return shape;
}

Shape Terrain::Land() const {
    const auto color = [this](const char* a_name) { return m_recipe.ColorOf(a_name); };
    const auto patches = [](const Corner& a_at, float a_size) { return Patchiness(Flat(a_at.position), a_size); };
    const float peaks = m_core.max.y + m_recipe.mountains * 0.35f;

    Shape land;
    // Smooth normals let cliffs end along a curve, not along the edges of facets.
    Shape rest = std::move(Facets().Smooth(180.0f));
    Peel(rest, land, color("peak"), [&](const Corner& a_at) { return peaks - a_at.position.y; });
    Peel(rest, land, color("shore"), [&](const Corner& a_at) { return a_at.position.y - m_waterLevel - 0.4f; });

    // Splits off slopes steeper than about 33 degrees, where the normal's y falls below 0.84.
    auto [cliffs, gentle] = rest.Split([](const Corner& a_at) { return a_at.normal.y - 0.84f; });
    // Level bands that repeat about every 3.7 m of height.
    Peel(cliffs, land, color("strata"), [](const Corner& a_at) { return std::sin(a_at.position.y * 1.7f) + 0.2f; });
    land.Add(Tint(cliffs, color("cliff")));

    Peel(gentle, land, color("verge"), [&](const Corner& a_at) {
        const auto [station, distance] = m_course.NearestTo(Flat(a_at.position));
        // The verge ends between 0.3 m inside the run-off's rim and 2.7 m outside it, depending on
        // the noise.
        return distance - m_course.halfWidth - m_course.runOffWidth - 3.0f * patches(a_at, 9.0f) + 0.3f;
    });
    Peel(gentle, land, color("groundDark"), [&](const Corner& a_at) { return 0.55f - patches(a_at, 30.0f); });
    Peel(gentle, land, color("groundLight"), [&](const Corner& a_at) { return patches(a_at, 19.0f) - 0.42f; });
    return land.Add(Tint(gentle, color("ground"))).Deform(std::identity());
}

Shape Terrain::Water() const {
    const auto shallowerThan = [this](float a_depth) {
        return [=, this](const Corner& a_at) { return m_waterLevel - a_at.position.y - a_depth; };
    };
    // The field is negative where land stands above the water, so the second part is the drowned
    // land. Its heights still hold the depth, which the colours below need; the surface is
    // flattened to the water level only at the end.
    Shape rest = Facets().Split(shallowerThan(0.0f)).second;
    Shape water;
    Peel(rest, water, m_recipe.ColorOf("foam"), shallowerThan(0.09f));
    const Color shallows = m_recipe.ColorOf("shallows");
    const Color deep = m_recipe.ColorOf("deep");
    // The colour is all shallows at a depth of 0.2 m, halfway at 1.05 m and all deep at 1.9 m.
    water.Add(rest.Paint([&](const Corner& a_at) { return Lerp(shallows, deep, shallowerThan(0.2f)(a_at) / 1.7f); }));
    return water.Deform([this](Vec3 a_point) { return Raised(Flat(a_point), m_waterLevel); });
}
