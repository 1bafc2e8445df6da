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
constexpr float k_longestSight = 1.45f;      ///< metres of ground a race camera's line to a car covers as it rises one
constexpr float k_carMiddle = 0.45f;         ///< metres above the road
constexpr float k_carHalfLength = 1.0f;      ///< metres
constexpr float k_farthestStepInRow = 3.0f;  ///< metres
constexpr float k_slideBeyondRim = 2.0f;     ///< metres past the run-off that a car which spins out reaches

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

/// Where a car that spins out in a corner slides to: the outside of its exit.
struct Slide {
    float from = 0.0f;  ///< metres from the start line
    float to = 0.0f;
    float outside = 0.0f;  ///< 1 on the right, -1 on the left
};

/// The corners sharp enough to throw a car off.
template <class Visit>
void ForSharpCorners(const Course& a_course, Visit a_visit) {
    for (std::size_t i = 0; i + 1 < a_course.segmentStarts.size(); ++i) {
        const float from = a_course.segmentStarts[i];
        const float to = a_course.segmentStarts[i + 1];
        const float curvature = a_course.At((from + to) * 0.5f).curvature;
        if (std::abs(curvature) > k_sharpCorner && std::abs(curvature) * (to - from) > 0.8f)
            a_visit(from, to, curvature);
    }
}

std::vector<Slide> SlidesOf(const Course& a_course) {
    std::vector<Slide> slides;
    ForSharpCorners(a_course, [&](float, float a_to, float a_curvature) {
        slides.push_back({a_to - 6.0f, a_to + 14.0f, -Sign(a_curvature)});
    });
    return slides;
}

class Landscaper {
public:
    Landscaper(const Course& a_course, const SceneryRecipe& a_recipe, const ModelLibrary& a_models)
        : m_course(a_course),
          m_recipe(a_recipe),
          m_models(a_models),
          m_rim(a_course.halfWidth + a_course.runOffWidth),
          m_slides(SlidesOf(a_course)) {}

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
            MarkLine(0.0f, m_recipe.kit.startGantry, -1.0f, std::max(k_carHalfLength, StartGantryDistance()));
        }
        MarkLine(m_course.looped ? 0.0f : m_course.finish, m_recipe.kit.finishGantry, 1.0f, k_carHalfLength);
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

    /// Whether a thing keeps off the road, out of the framing's view of it, and out of every line from a race camera
    /// down to a car on it.
    bool LeavesRoadInView(const Site& a_site) const {
        const auto [station, distance] = m_course.NearestTo(a_site.point);
        const float ground = m_terrain ? m_terrain->At(a_site.point).position.y : station->position.y;
        const float lift = std::max(ground - station->position.y, 0.0f);
        const float reach =
            std::max(ClearOfRoad() + 1.5f * a_site.figure.radius + a_site.figure.height + lift,
                     WidestClearing() + a_site.figure.radius + k_longestSight * (a_site.figure.height + lift));
        if (distance > reach) return true;

        const Quat turn = Yaw(a_site.yaw);
        for (const Face& face : a_site.figure.shape.faces) {
            for (const Corner& corner : face.corners) {
                const Vec2 foot = a_site.point + Flat(turn * corner.position);
                if (HidesTheRoad(foot, corner.position.y + lift) || HidesACar(Raised(foot, ground + corner.position.y)))
                    return false;
            }
        }
        return true;
    }

    float ClearOfRoad() const { return m_course.halfWidth + 0.5f; }

    /// Whether a point that high above its foot stands on the road, or between it and the framing camera, which looks
    /// along the track's camera yaw at all of it, run-out and lead-in too.
    bool HidesTheRoad(Vec2 a_foot, float a_height) const {
        const auto away = [this](float a_degrees) { return Flat(Yaw(m_course.cameraYaw + a_degrees) * k_forward); };
        // Metres of ground hidden for each metre of height.
        const std::array sightLines{Vec2(), away(-30.0f) * 0.9f, away(30.0f) * 0.9f};
        return std::ranges::any_of(sightLines, [&](Vec2 a_sightLine) {
            return m_course.NearestTo(a_foot + a_sightLine * a_height).distance < ClearOfRoad();
        });
    }

    /// Metres from the road's middle to the outer side of a car there: on the road's edge, or past the run-off on the
    /// outside of a corner's exit, where a car that spins out comes to rest.
    float ClearOfCars(const Station& a_station, Vec2 a_towards) const {
        const float along =
            static_cast<float>(&a_station - m_course.stations.data()) * Course::k_spacing - Course::k_leadIn;
        const float side = glm::dot(a_towards, Flat(a_station.Beside(1.0f) - a_station.position));
        const bool slidesThere = std::ranges::any_of(m_slides, [&](const Slide& a_slide) {
            return along >= a_slide.from && along <= a_slide.to && side * a_slide.outside > 0.0f;
        });
        return slidesThere ? WidestClearing() : ClearOfRoad();
    }
    float WidestClearing() const { return m_rim + k_slideBeyondRim; }

    /// Whether a point stands on a line from a race camera to the middle of a car anywhere on the road between the
    /// start and the finish.
    bool HidesACar(Vec3 a_point) const {
        const Vec2 point = Flat(a_point);
        const auto [nearest, distance] = m_course.NearestTo(point);
        const float reach = WidestClearing() + k_longestSight * std::max(a_point.y - nearest->position.y, 0.0f);
        if (distance > reach) return false;

        const auto index = [](float a_along) { return RoundToInt((a_along + Course::k_leadIn) / Course::k_spacing); };
        const int middle = static_cast<int>(nearest - m_course.stations.data());
        const int span = static_cast<int>(std::ceil(reach / Course::k_spacing));
        const int first = std::max(middle - span, index(-k_carHalfLength));
        const int last = std::min(
            {middle + span, index(m_course.finish + k_carHalfLength), static_cast<int>(m_course.stations.size()) - 1});
        for (int i = first; i <= last; ++i) {
            const Station& station = m_course.stations[static_cast<std::size_t>(i)];
            const float above = a_point.y - station.position.y - k_carMiddle;
            if (above <= 0.0f) continue;
            // Along the road a car is where a station is; across it, anywhere out to the side it may reach.
            const Vec2 towards = point - Flat(station.position);
            const float ahead = glm::dot(towards, Flat(station.Forward()));
            const float aside = std::abs(glm::dot(towards, Flat(station.Beside(1.0f) - station.position)));
            const float away = glm::length(Vec2(ahead, std::max(aside - ClearOfCars(station, towards), 0.0f)));
            if (away <= SightReach(station, towards) * above) return true;
        }
        return false;
    }

    /// Metres of ground between a car and the point where the line up to a race camera in that direction has risen a
    /// metre: the rig's shots, and how low each looks down at the car.
    float SightReach(const Station& a_car, Vec2 a_towardsCamera) const {
        if (glm::dot(a_towardsCamera, a_towardsCamera) < 1e-6f) return k_longestSight;
        const Vec2 direction = glm::normalize(a_towardsCamera);
        const auto within = [&](Vec3 a_look, float a_degrees) {
            return glm::dot(direction, -glm::normalize(Flat(a_look))) >= std::cos(a_degrees * k_degToRad);
        };
        // The chase and the drone follow from behind, the drone swinging up to 70 degrees to either side at 34
        // degrees above the car; the framing looks along the track's camera yaw, the car anywhere in its middle; the
        // helicopter circles at 45 degrees or more, and the aerial shot looks down steeper still.
        if (within(a_car.Forward(), 70.0f)) return k_longestSight;
        if (within(Yaw(m_course.cameraYaw) * k_forward, 25.0f)) return 1.4f;
        return 1.0f;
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
                    Site site =
                        SiteFor(Make(kit.hoarding), line + along, side * (m_rim + 0.2f), side < 0.0f ? 180.0f : 0.0f);
                    if (LeavesRoadInView(site)) m_sites.push_back(std::move(site));
                }
            }
        }
    }

    void PlanLandmark(const Landmark& a_landmark) {
        const float from = m_course.DistanceOf(a_landmark.at.x);
        const float across = a_landmark.at.y;
        if (!a_landmark.until) return PlanSite(a_landmark.model, from, across, a_landmark.turn, a_landmark.scale);
        for (float along = from; along < m_course.DistanceOf(*a_landmark.until);) {
            // A row keeps its line, each of its members stepping back only as far as it must.
            const Figure figure = Make(a_landmark.model, a_landmark.scale);
            for (float back = 0.0f; back <= k_farthestStepInRow; back += 0.5f) {
                Site site = SiteFor(figure, along, across + Sign(across) * back, a_landmark.turn);
                if (!LeavesRoadInView(site)) continue;
                if (site.figure.radius > 2.0f) m_clearings.push_back({site.point, site.figure.radius});
                m_sites.push_back(std::move(site));
                break;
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

    /// How far behind the line the start gantry's shadow keeps off the cars on the grid.
    float StartGantryDistance() const {
        constexpr float k_barHeight = 3.9f;
        const Vec3 sun = Daylight::For(m_course, m_recipe).towardsSun;
        return std::max(2.0f - k_barHeight * sun.z / sun.y, 0.0f);
    }

    /// Paints the line, and stands the gantry across the road as near to it as it can be on the side that no car
    /// reaches in the race, behind the start or beyond the finish: any gantry spans the road, so from a camera that
    /// looks down at a car passing under it, it would hide that car.
    void MarkLine(float a_line, const std::string& a_gantry, float a_side, float a_least) {
        m_result.land.Add(PaintChequers(m_course, m_recipe, a_line));
        const Shape gantry = Shape().Add(Make(a_gantry).shape, {}, {}, {m_rim / 4.0f, 1.0f, 1.0f});
        const float room = a_side < 0.0f ? a_line + Course::k_leadIn : m_course.Length() - a_line;
        for (float gap = a_least; gap <= room; gap += 0.5f) {
            const Station& station = m_course.At(a_line + a_side * gap);
            const Quat turn = Yaw(station.heading);
            const bool hides = std::ranges::any_of(gantry.faces, [&](const Face& a_face) {
                return std::ranges::any_of(a_face.corners, [&](const Corner& a_corner) {
                    return HidesACar(station.position + turn * a_corner.position);
                });
            });
            if (hides) continue;
            m_result.gantries.Add(gantry, station.position, {0.0f, station.heading, 0.0f});
            return;
        }
        throw DataError(a_gantry + " stands in the cameras' view of the cars wherever it fits off the raced road");
    }

    void DressCorners() {
        int count = 0;
        ForSharpCorners(m_course, [&](float a_from, float a_to, float a_curvature) {
            DressCorner(a_from, a_to, a_curvature, count++);
        });
    }

    /// Cars slide to the outside of a corner's exit: breakables there, a barrier behind them that steps back behind
    /// where they come to rest, and people behind that.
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
            const std::string& barrier = inTurn(m_recipe.barriers);
            if (!Offer(barrier, along, outside * across)) Offer(barrier, along, outside * (WidestClearing() + 0.5f));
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
    std::vector<Slide> m_slides;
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
