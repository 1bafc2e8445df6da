#include "assetgen/world/Landscape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "assetgen/world/Terrain.h"

namespace {

constexpr float k_paintHeight = 0.035f;
constexpr float k_sharpCorner = 1.0f / 30.0f;  ///< curvature

struct Figure {
    Shape shape;
    float radius = 0.0f;
    float height = 0.0f;
};

struct Site {
    Figure figure;
    Vec2 point;
    float yaw = 0.0f;
};

/// The ground that is taken, as circles.
class Occupancy {
public:
    bool IsFree(Vec2 a_point, float a_radius) {
        bool free = true;
        ForCells(a_point, a_radius, [&](const std::vector<Clearing>& a_cell) {
            for (const auto& [centre, radius] : a_cell) free &= glm::distance(centre, a_point) >= radius + a_radius;
        });
        return free;
    }

    void Take(Vec2 a_point, float a_radius) {
        ForCells(a_point, a_radius, [&](std::vector<Clearing>& a_cell) { a_cell.push_back({a_point, a_radius}); });
    }

private:
    template <class Visit>
    void ForCells(Vec2 a_point, float a_radius, Visit a_visit) {
        const IVec2 from(glm::floor((a_point - a_radius) / 6.0f));
        const IVec2 to(glm::floor((a_point + a_radius) / 6.0f));
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) a_visit(m_cells[{x, y}]);
        }
    }

    std::map<std::pair<int, int>, std::vector<Clearing>> m_cells;
};

class Landscaper {
public:
    Landscaper(const Course& a_course, const SceneryRecipe& a_recipe, const ModelLibrary& a_models)
        : m_course(a_course),
          m_recipe(a_recipe),
          m_models(a_models),
          m_rim(a_course.halfWidth + a_course.runOffWidth) {}

    Landscape Build() {
        PlanPaddocks();
        for (const Landmark& landmark : m_recipe.landmarks) PlanLandmark(landmark);
        m_terrain.emplace(m_course, m_recipe, m_clearings);
        m_result.core = m_terrain->Core();
        m_result.land = m_terrain->Land();
        m_result.water = m_terrain->Water();

        for (const Site& site : m_sites) Stand(site.figure, site.point, site.yaw);
        if (!m_course.looped) {
            PaveEnds();
            MarkLine(0.0f, "StartGantry");
        }
        MarkLine(m_course.looped ? 0.0f : m_course.finish, "FinishGantry");
        DressCorners();
        for (const Scatter& scatter : m_recipe.extras) Strew(scatter);
        for (const Scatter& scatter : m_recipe.scatter) Strew(scatter);
        return std::move(m_result);
    }

private:
    Figure Make(const std::string& a_model, float a_scale = 1.0f) {
        Figure figure;
        figure.shape.Add(m_models.Build(a_model, m_recipe.palette, m_random), {}, {}, Vec3(a_scale));
        const auto [low, high] = figure.shape.Bounds();
        figure.radius = std::max({-low.x, -low.z, high.x, high.z});
        figure.height = high.y;
        return figure;
    }

    /// Whether a thing keeps off the road, and out of the line from the cameras to it.
    bool LeavesRoadInView(Vec2 a_point, float a_radius, float a_height) const {
        const Vec2 away = Flat(Yaw(m_course.cameraYaw) * k_forward);
        return std::ranges::all_of(std::array{0.0f, 0.35f, 0.7f, 1.0f}, [&](float a_share) {
            const float height = a_height * a_share;
            const float width = a_radius * (1.0f - 0.5f * a_share * a_share) + height * 0.15f;
            return m_course.NearestTo(a_point + away * height * 0.8f).distance > m_course.halfWidth + 0.6f + width;
        });
    }

    void PlanPaddocks() {
        const float nearSide = Sign(glm::dot(m_course.At(0.0f).Beside(1.0f), Yaw(m_course.cameraYaw) * -k_forward));
        PlanSite("Grandstand", 7.0f, -nearSide * (m_rim + 4.5f));
        PlanSite("Crowd", 5.0f, nearSide * (m_rim + 2.2f));
        PlanSite("Crowd", 12.0f, nearSide * (m_rim + 2.2f));
        PlanSite("Tent", -5.0f, nearSide * (m_rim + 3.5f));
        PlanSite("Tent", -10.0f, nearSide * (m_rim + 3.5f));
        PlanSite("Truck", -8.0f, -nearSide * (m_rim + 4.0f), 90.0f);
        if (m_course.looped) return;
        for (const float side : {-1.0f, 1.0f}) {
            PlanSite("Grandstand", m_course.finish + 7.0f, side * (m_rim + 4.5f));
            PlanSite("Crowd", m_course.finish - 5.0f, side * (m_rim + 2.2f));
            PlanSite("Crowd", m_course.finish + 18.0f, side * (m_rim + 2.2f));
            PlanSite("Tent", m_course.finish + 26.0f, side * (m_rim + 3.5f));
            PlanSite("Truck", m_course.finish + 36.0f, side * (m_rim + 4.0f), 90.0f);
            for (const float line : {0.0f, m_course.finish}) {
                for (float along = 3.0f; along < 24.0f; along += 3.2f) {
                    AddSite(Make("Hoarding"), line + along, side * (m_rim + 0.2f), 0.0f);
                }
            }
        }
    }

    void PlanLandmark(const Landmark& a_landmark) {
        const float from = m_course.DistanceOf(a_landmark.at.x);
        if (!a_landmark.until)
            return PlanSite(a_landmark.model, from, a_landmark.at.y, a_landmark.turn, a_landmark.scale);
        for (float along = from; along < m_course.DistanceOf(*a_landmark.until);) {
            Figure figure = Make(a_landmark.model, a_landmark.scale);
            const Station& station = m_course.At(along);
            const Vec2 point = Flat(station.Beside(a_landmark.at.y));
            if (LeavesRoadInView(point, figure.radius * 0.5f, figure.height)) {
                if (figure.radius > 2.0f) m_clearings.push_back({point, figure.radius});
                AddSite(std::move(figure), along, a_landmark.at.y, a_landmark.turn);
            }
            along += a_landmark.every / std::max(1.0f - station.curvature * a_landmark.at.y, 0.3f);
        }
    }

    /// Steps back from the road as far as it must, and gives up when that leads to another stretch of road.
    void PlanSite(const std::string& a_model, float a_along, float a_across, float a_turn = 0.0f,
                  float a_scale = 1.0f) {
        Figure figure = Make(a_model, a_scale);
        const Vec3 size = figure.shape.Bounds().Size();
        for (int step = 0; step < 16; ++step) {
            const float across = a_across + Sign(a_across) * static_cast<float>(step);
            const Vec2 point = Flat(m_course.At(a_along).Beside(across));
            if (!LeavesRoadInView(point, std::min(size.x, size.z) * 0.55f, figure.height)) continue;
            m_clearings.push_back({point, figure.radius});
            return AddSite(std::move(figure), a_along, across, a_turn);
        }
    }

    void AddSite(Figure a_figure, float a_along, float a_across, float a_turn) {
        const Station& station = m_course.At(a_along);
        m_sites.push_back(
            {std::move(a_figure), Flat(station.Beside(a_across)), FacingRoad(station, a_across) + a_turn});
    }

    static float FacingRoad(const Station& a_station, float a_across) {
        return a_station.heading - 90.0f * Sign(a_across);
    }

    void Stand(const Figure& a_figure, Vec2 a_point, float a_yaw, float a_crowding = 0.9f) {
        const float height = std::max(m_terrain->At(a_point).position.y, m_terrain->WaterLevel());
        m_result.objects.Add(a_figure.shape, Raised(a_point, height), {0.0f, a_yaw, 0.0f});
        m_taken.Take(a_point, a_figure.radius * a_crowding);
    }

    /// Stands a model beside the road if there is room for it on dry, fairly level ground.
    void Offer(const std::string& a_model, float a_along, float a_across) {
        const Figure figure = Make(a_model);
        const Station& station = m_course.At(a_along);
        const Vec2 point = Flat(station.Beside(a_across));
        const auto [position, normal] = m_terrain->At(point);
        if (position.y < m_terrain->WaterLevel() + 0.1f || normal.y < 0.9f) return;
        const float room = figure.radius * 0.45f;
        if (!m_taken.IsFree(point, room) || !LeavesRoadInView(point, room, figure.height)) return;
        Stand(figure, point, FacingRoad(station, a_across), 0.5f);
    }

    /// The road is cut off square at both ends, so it runs into a paved yard that a barrier closes.
    void PaveEnds() {
        const Color paving = m_recipe.ColorOf("paving");
        m_result.land.Add(m_course.Ribbon(-Course::k_leadIn, 0.0f, -m_rim + 0.6f, m_rim - 0.6f, paving));
        for (const float side : {-1.0f, 1.0f}) {
            for (const float along : {-4.0f, -8.0f, -12.0f}) {
                Paint(along, along + 0.5f, side * 1.3f - 0.8f, side * 1.3f + 0.8f, m_recipe.ColorOf("white"));
            }
        }
        for (const float along : {-Course::k_leadIn, m_course.Length()}) {
            const Station& station = m_course.At(along);
            Stand(Make("RoadEnd"), Flat(station.position), station.heading + (along < 0.0f ? 0.0f : 180.0f));
        }
    }

    void Paint(float a_from, float a_to, float a_left, float a_right, Color a_color) {
        m_result.land.Add(m_course.Ribbon(a_from, a_to, a_left, a_right, a_color), k_up * k_paintHeight);
    }

    void MarkLine(float a_along, const std::string& a_gantry) {
        const int columns = RoundToInt(2.0f * m_course.halfWidth / Course::k_spacing);
        const float width = 2.0f * m_course.halfWidth / static_cast<float>(columns);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < columns; ++column) {
                const float from = a_along + Course::k_spacing * static_cast<float>(row + 2);
                const float left = width * static_cast<float>(column) - m_course.halfWidth;
                const Color color = m_recipe.ColorOf((row + column) % 2 == 0 ? "white" : "black");
                Paint(from, from + Course::k_spacing, left, left + width, color);
            }
        }
        // From the cameras' side the bar must seem to lie ahead of a car waiting at the line, not on it.
        const Station& line = m_course.At(a_along);
        const bool seenFromAhead = std::abs(DeltaAngle(line.heading, m_course.cameraYaw)) > 90.0f;
        const Station& station = m_course.At(a_along + (seenFromAhead ? 4.5f : 2.5f));
        m_result.gantries.Add(Make(a_gantry).shape, station.position, {0.0f, station.heading, 0.0f},
                              {m_rim / 4.0f, 1.0f, 1.0f});
    }

    void DressCorners() {
        int count = 0;
        for (std::size_t i = 0; i + 1 < m_course.segmentStarts.size(); ++i) {
            const float from = m_course.segmentStarts[i];
            const float to = m_course.segmentStarts[i + 1];
            const float curvature = m_course.At((from + to) * 0.5f).curvature;
            if (std::abs(curvature) > k_sharpCorner && std::abs(curvature) * (to - from) > 0.8f) {
                DressCorner(from, to, curvature, count++);
            }
        }
    }

    /// Cars slide to the outside of a corner's exit: breakables there, a barrier behind them, and people behind that.
    void DressCorner(float a_from, float a_to, float a_curvature, int a_number) {
        const float outside = -Sign(a_curvature);
        const auto inTurn = [&](const std::vector<std::string>& a_names) { return a_names[a_number % a_names.size()]; };
        for (int i = 0; i < 4 && !m_recipe.props.empty(); ++i) {
            const Station& station = m_course.At(a_to - 4.0f + 2.0f * static_cast<float>(i));
            const Vec3 position = station.Beside(outside * (m_course.halfWidth + 0.55f));
            m_result.props.push_back(
                {inTurn(m_recipe.props), position, station.heading + m_random.Range(-12.0f, 12.0f)});
        }
        const float across = m_rim + 0.9f;
        for (float along = a_from + 1.0f; along < a_to && !m_recipe.barriers.empty();) {
            Offer(inTurn(m_recipe.barriers), along, outside * across);
            along += 2.1f / (1.0f + std::abs(a_curvature) * across);
        }
        Offer("Crowd", Lerp(a_from, a_to, 0.35f), outside * (m_rim + 3.8f));
        Offer(a_number % 2 == 0 ? "Crowd" : "Picnic", Lerp(a_from, a_to, 0.8f), outside * (m_rim + 4.2f));
        Offer(a_number % 3 == 0 ? "Marshal" : "Flag", Lerp(a_from, a_to, 0.5f), -outside * (m_rim + 1.6f));
        for (const float before : {4.0f, 8.0f}) Offer("Flag", a_from - before, outside * (m_rim + 1.4f));
    }

    void Strew(const Scatter& a_scatter) {
        const Vec3 reach(std::max(a_scatter.range.y - Terrain::k_margin, 0.0f));
        const Extent area{m_result.core.min - reach, m_result.core.max + reach};
        const int tries = RoundToInt(area.Size().x * area.Size().z * a_scatter.density / 100.0f);
        for (int i = 0; i < tries; ++i) {
            const Vec2 point{m_random.Range(area.min.x, area.max.x), m_random.Range(area.min.z, area.max.z)};
            const float patch = Patchiness(point, a_scatter.patchSize);
            if (patch < a_scatter.patch.x || patch > a_scatter.patch.y) continue;
            const auto [station, distance] = m_course.NearestTo(point);
            if (distance - m_rim < a_scatter.range.x || distance - m_rim > a_scatter.range.y) continue;
            const auto [position, normal] = m_terrain->At(point);
            const float aboveWater = position.y - m_terrain->WaterLevel();
            if (a_scatter.afloat ? aboveWater > -0.4f : aboveWater < 0.3f) continue;
            if (Angle(normal, k_up) > a_scatter.maxSlope) continue;

            const Figure figure = Make(a_scatter.model, m_random.Range(a_scatter.scale.x, a_scatter.scale.y));
            const float top = figure.height + std::max(position.y - station->position.y, 0.0f);
            if (!m_taken.IsFree(point, figure.radius * a_scatter.crowding)) continue;
            if (LeavesRoadInView(point, figure.radius, top)) {
                Stand(figure, point, m_random.Range(0.0f, 360.0f), a_scatter.crowding);
            }
        }
    }

    const Course& m_course;
    const SceneryRecipe& m_recipe;
    const ModelLibrary& m_models;
    float m_rim;  ///< metres from the road's middle to the end of its run-off
    Random m_random{RoundToInt(m_course.Length())};
    std::vector<Site> m_sites;
    std::vector<Clearing> m_clearings;
    std::optional<Terrain> m_terrain;
    Occupancy m_taken;
    Landscape m_result;
};

}  // namespace

Landscape Landscape::Build(const Course& a_course, const SceneryRecipe& a_recipe, const ModelLibrary& a_models) {
    return Landscaper(a_course, a_recipe, a_models).Build();
}
