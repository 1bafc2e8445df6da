#include "assetgen/world/Landscape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "assetgen/world/Lighting.h"
#include "assetgen/world/Markings.h"
#include "assetgen/world/Terrain.h"

namespace {

constexpr float k_detailHeight = 1.3f;
constexpr float k_drapedHeight = 2.2f;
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

/// Light is baked at corners, so a roof in two triangles would smear its chimney's shadow from end to end.
void AddInSmallFaces(Shape& a_shape, Face a_face) {
    constexpr float k_largestArea = 0.9f;
    const auto& corners = a_face.corners;
    const auto side = [&](int a_from) { return corners[(a_from + 1) % 3].position - corners[a_from].position; };
    if (0.5f * glm::length(glm::cross(side(0), side(1))) <= k_largestArea) return a_shape.faces.push_back(a_face);

    const std::array lengths{glm::length(side(0)), glm::length(side(1)), glm::length(side(2))};
    const auto longest = std::ranges::max_element(lengths) - lengths.begin();
    for (const auto end : {longest, (longest + 1) % 3}) {
        Face half = a_face;
        half.corners[end].position = Lerp(corners[longest].position, corners[(longest + 1) % 3].position, 0.5f);
        AddInSmallFaces(a_shape, half);
    }
}

Figure InSmallFaces(Figure a_figure) {
    for (const Face& face : std::exchange(a_figure.shape.faces, {})) {
        if (face.Normal().y > 0.3f) {
            AddInSmallFaces(a_figure.shape, face);
        } else {
            a_figure.shape.faces.push_back(face);
        }
    }
    return a_figure;
}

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

        for (const Site& site : m_sites) Stand(InSmallFaces(site.figure), site.point, site.yaw);
        if (!m_course.looped) {
            m_result.land.Add(PaveGrid(m_course, m_recipe));
            CloseEnds();
            MarkLine(0.0f, m_recipe.kit.startGantry, StartGantryDistance());
        }
        MarkLine(m_course.looped ? 0.0f : m_course.finish, m_recipe.kit.finishGantry, 0.0f);
        MarkFords();
        DressCorners();
        DressRoadside();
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

    /// Whether a thing keeps off the road, and out of the lines from the cameras to it.
    bool LeavesRoadInView(const Site& a_site) const {
        const float clearance = m_course.halfWidth + 0.5f;
        const auto [station, distance] = m_course.NearestTo(a_site.point);
        const float lift =
            m_terrain ? std::max(m_terrain->At(a_site.point).position.y - station->position.y, 0.0f) : 0.0f;
        if (distance > clearance + 1.5f * a_site.figure.radius + a_site.figure.height + lift) return true;

        const Quat turn = Yaw(a_site.yaw);
        const auto away = [this](float a_degrees) { return Flat(Yaw(m_course.cameraYaw + a_degrees) * k_forward); };
        // Metres of ground hidden for each metre of height.
        const std::array sightLines{Vec2(), away(-30.0f) * 0.9f, away(30.0f) * 0.9f};
        for (const Face& face : a_site.figure.shape.faces) {
            for (const Corner& corner : face.corners) {
                const Vec2 foot = a_site.point + Flat(turn * corner.position);
                for (const Vec2& sightLine : sightLines) {
                    if (m_course.NearestTo(foot + sightLine * (corner.position.y + lift)).distance < clearance)
                        return false;
                }
            }
        }
        return true;
    }

    void PlanPaddocks() {
        const float nearSide = Sign(glm::dot(m_course.At(0.0f).Beside(1.0f), Yaw(m_course.cameraYaw) * -k_forward));
        const TrackKit& kit = m_recipe.kit;
        PlanSite(kit.grandstand, 7.0f, -nearSide * (m_rim + 4.5f));
        PlanSite(kit.crowd, 5.0f, nearSide * (m_rim + 2.2f));
        PlanSite(kit.crowd, 12.0f, nearSide * (m_rim + 2.2f));
        PlanSite(kit.tent, -9.0f, nearSide * (m_rim + 3.2f));
        PlanSite(kit.tent, -13.0f, nearSide * (m_rim + 3.2f));
        PlanSite(kit.truck, -11.0f, -nearSide * (m_rim + 3.4f), 90.0f);
        if (m_course.looped) return;
        m_clearings.push_back({Flat(m_course.stations.front().position), 6.0f});
        for (const float side : {-1.0f, 1.0f}) {
            PlanSite(kit.crowd, -3.5f, side * (m_rim + 1.9f));
            PlanSite(kit.flag, 0.0f, side * (m_rim + 1.6f));
            PlanSite(kit.grandstand, m_course.finish + 7.0f, side * (m_rim + 4.5f));
            PlanSite(kit.crowd, m_course.finish - 5.0f, side * (m_rim + 2.2f));
            PlanSite(kit.crowd, m_course.finish + 18.0f, side * (m_rim + 2.2f));
            PlanSite(kit.tent, m_course.finish + 26.0f, side * (m_rim + 3.5f));
            PlanSite(kit.truck, m_course.finish + 36.0f, side * (m_rim + 4.0f), 90.0f);
            for (const float line : {0.0f, m_course.finish}) {
                for (float along = -6.6f; along < 24.0f; along += 3.2f) {
                    m_sites.push_back(
                        SiteFor(Make(kit.hoarding), line + along, side * (m_rim + 0.2f), side < 0.0f ? 180.0f : 0.0f));
                }
            }
        }
    }

    void PlanLandmark(const Landmark& a_landmark) {
        const float from = m_course.DistanceOf(a_landmark.at.x);
        const float across = a_landmark.at.y;
        if (!a_landmark.until) return PlanSite(a_landmark.model, from, across, a_landmark.turn, a_landmark.scale);
        for (float along = from; along < m_course.DistanceOf(*a_landmark.until);) {
            Site site = SiteFor(Make(a_landmark.model, a_landmark.scale), along, across, a_landmark.turn);
            if (LeavesRoadInView(site)) {
                if (site.figure.radius > 2.0f) m_clearings.push_back({site.point, site.figure.radius});
                m_sites.push_back(std::move(site));
            }
            along += a_landmark.every / std::max(1.0f - m_course.At(along).curvature * across, 0.3f);
        }
    }

    /// Steps back from the road as far as it must, and gives up when that leads to another stretch of road.
    void PlanSite(const std::string& a_model, float a_along, float a_across, float a_turn = 0.0f,
                  float a_scale = 1.0f) {
        const Figure figure = Make(a_model, a_scale);
        for (int step = 0; step < 16; ++step) {
            Site site = SiteFor(figure, a_along, a_across + Sign(a_across) * static_cast<float>(step), a_turn);
            if (!LeavesRoadInView(site)) continue;
            m_clearings.push_back({site.point, figure.radius});
            return m_sites.push_back(std::move(site));
        }
    }

    Site SiteFor(Figure a_figure, float a_along, float a_across, float a_turn) const {
        const Station& station = m_course.At(a_along);
        return {std::move(a_figure), Flat(station.Beside(a_across)), FacingRoad(station, a_across) + a_turn};
    }

    static float FacingRoad(const Station& a_station, float a_across) {
        return a_station.heading - 90.0f * Sign(a_across);
    }

    /// Low things follow the lie of the land; tall ones stand rigid, on footings that reach into it.
    void Stand(const Figure& a_figure, Vec2 a_point, float a_yaw, float a_crowding = 0.9f) {
        Shape shape;
        shape.Add(a_figure.shape, Raised(a_point, 0.0f), {0.0f, a_yaw, 0.0f});
        (a_figure.height < k_detailHeight ? m_result.details : m_result.objects).Add(shape.Deform([&](Vec3 a_corner) {
            const Vec2 foot = a_figure.height < k_drapedHeight ? Flat(a_corner) : a_point;
            return a_corner + k_up * std::max(m_terrain->At(foot).position.y, m_terrain->WaterLevel());
        }));
        m_taken.Take(a_point, a_figure.radius * a_crowding);
    }

    /// Whether a low thing, which takes the shape of the ground, would hang down a drop at the edge of its footprint.
    bool WouldHangOverDrop(const Figure& a_figure, Vec2 a_point) const {
        if (a_figure.height >= k_drapedHeight) return false;
        const auto [middle, normal] = m_terrain->At(a_point);
        const Vec2 rise = -Vec2(normal.x, normal.z) / normal.y;  ///< of the ground's plane, metres a metre
        constexpr int k_directions = 8;
        for (int i = 0; i < k_directions; ++i) {
            const float angle = 2.0f * k_pi * static_cast<float>(i) / k_directions;
            const Vec2 step = a_figure.radius * Vec2(std::cos(angle), std::sin(angle));
            const float planeHeight = middle.y + glm::dot(rise, step);
            if (std::abs(m_terrain->At(a_point + step).position.y - planeHeight) > 0.5f * a_figure.height) return true;
        }
        return false;
    }

    /// Stands a model beside the road if there is room for that share of its radius on dry, fairly level ground.
    bool Offer(const std::string& a_model, float a_along, float a_across, float a_crowding = 0.45f) {
        const Site site = SiteFor(Make(a_model), a_along, a_across, 0.0f);
        const auto [position, normal] = m_terrain->At(site.point);
        if (position.y < m_terrain->WaterLevel() + 0.5f || normal.y < 0.9f) return false;
        if (WouldHangOverDrop(site.figure, site.point)) return false;
        if (!m_taken.IsFree(site.point, site.figure.radius * a_crowding) || !LeavesRoadInView(site)) return false;
        Stand(site.figure, site.point, site.yaw, a_crowding);
        return true;
    }

    void CloseEnds() {
        Stand(InSmallFaces(Make("Pits")), Flat(m_course.stations.front().position), 0.0f);
        const Station& end = m_course.stations.back();
        Stand(Make("RoadEnd"), Flat(end.position), end.heading + 180.0f);
    }

    void MarkFords() {
        for (float along = 0.0f; along < m_course.Length(); along += 2.5f) {
            const Station& station = m_course.At(along);
            if (station.surface != RoadSurfaceType::WaterCrossing) continue;
            for (const float side : {-1.0f, 1.0f}) {
                Stand(Make("DepthPost"), Flat(station.Beside(side * (m_course.halfWidth + 0.7f))), station.heading);
            }
        }
    }

    /// How far ahead its shadow clears the cars on the grid.
    float StartGantryDistance() const {
        constexpr float k_barHeight = 3.9f;
        const Vec3 sun = Daylight::For(m_course, m_recipe).towardsSun;
        return 2.0f + k_barHeight * sun.z / sun.y;
    }

    void MarkLine(float a_along, const std::string& a_gantry, float a_leastAhead) {
        m_result.land.Add(PaintChequers(m_course, m_recipe, a_along));
        // From the cameras' side the bar must seem to lie ahead of a car waiting at the line, not on it.
        const Station& line = m_course.At(a_along);
        const bool seenFromAhead = std::abs(DeltaAngle(line.heading, m_course.cameraYaw)) > 90.0f;
        const Station& station = m_course.At(a_along + std::max(seenFromAhead ? 4.5f : 2.5f, a_leastAhead));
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
        const TrackKit& kit = m_recipe.kit;
        Offer(kit.crowd, Lerp(a_from, a_to, 0.35f), outside * (m_rim + 3.8f));
        Offer(a_number % 2 == 0 ? kit.crowd : "Picnic", Lerp(a_from, a_to, 0.8f), outside * (m_rim + 4.2f));
        Offer(a_number % 3 == 0 ? "Marshal" : kit.flag, Lerp(a_from, a_to, 0.5f), -outside * (m_rim + 1.6f));
        for (const float before : {4.0f, 8.0f}) Offer(kit.flag, a_from - before, outside * (m_rim + 1.4f));
    }

    /// Something to see every few car lengths, on whichever side has room.
    void DressRoadside() {
        const auto& models = m_recipe.roadside;
        std::size_t count = 0;
        for (float along = 26.0f; along < m_course.finish - 12.0f && !models.empty(); along += 3.0f) {
            const float across = (m_random.Range(0, 2) == 0 ? -1.0f : 1.0f) * (m_rim + m_random.Range(2.6f, 4.2f));
            if (!Offer(models[count % models.size()], along, across, 0.9f)) continue;
            ++count;
            along += m_random.Range(8.0f, 16.0f);
        }
    }

    void Strew(const Scatter& a_scatter) {
        const Vec3 reach(std::max(a_scatter.range.y - Terrain::k_margin, 0.0f));
        const Extent area{m_result.core.min - reach, m_result.core.max + reach};
        const int tries = RoundToInt(area.Size().x * area.Size().z * a_scatter.density / 100.0f);
        for (int i = 0; i < tries; ++i) {
            const Vec2 point{m_random.Range(area.min.x, area.max.x), m_random.Range(area.min.z, area.max.z)};
            const float patch = Patchiness(point, a_scatter.patchSize);
            if (patch < a_scatter.patch.x || patch > a_scatter.patch.y) continue;
            const float beyondRim = m_course.NearestTo(point).distance - m_rim;
            if (beyondRim < a_scatter.range.x || beyondRim > a_scatter.range.y) continue;
            const auto [position, normal] = m_terrain->At(point);
            const float aboveWater = position.y - m_terrain->WaterLevel();
            if (a_scatter.afloat ? aboveWater > -0.4f : aboveWater < 0.3f) continue;
            if (Angle(normal, k_up) > a_scatter.maxSlope) continue;

            const Site site{Make(a_scatter.model, m_random.Range(a_scatter.scale.x, a_scatter.scale.y)), point,
                            m_random.Range(0.0f, 360.0f)};
            if (m_taken.IsFree(point, site.figure.radius * a_scatter.crowding) &&
                !WouldHangOverDrop(site.figure, point) && LeavesRoadInView(site)) {
                Stand(site.figure, point, site.yaw, a_scatter.crowding);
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
