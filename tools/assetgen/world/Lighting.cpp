/*
 * Bakes sun and sky light into a landscape. Probes are set on the ground's texels and at the
 * corners of objects, a shadow map for each light direction adds to their light, and Daylight
 * turns the resulting shares into colours. Objects and details take the light into their corner
 * colours, while shadows on the ground go into the returned picture. Corner probes are matched to
 * corners by order alone, so the code that makes them and the code that paints from them must walk
 * the faces alike.
 */
#include "assetgen/world/Lighting.h"

#include <algorithm>
#include <array>
#include <vector>

#include "assetgen/picture/Rasteriser.h"
#include "assetgen/picture/ShadowMap.h"

namespace {

constexpr float k_texelsPerMetre = 5.0f;
constexpr int k_skyCoarseness = 2;  ///< the sky's shade is soft enough for larger texels
constexpr int k_skySamples = 20;

struct Probe {
    Vec3 position;
    Vec3 normal;
    float light = 0.0f;
    float weight = 0.0f;

    // A probe that faced none of the directions counts as fully lit; for the sun this does no
    // harm, since Daylight::On multiplies by a cosine that is then zero.
    float Share() const { return weight > 0.0f ? light / weight : 1.0f; }
};

using Probes = std::vector<Probe>;

/// One for each texel, on the highest of the surfaces.
Probes GroundProbes(const Landscape& a_landscape, IVec2 a_size) {
    // The height starts far below the ground so that whatever covers the texel replaces it; a
    // texel that nothing covers keeps the upward normal.
    Probes probes(static_cast<std::size_t>(a_size.x) * a_size.y, {.position = {0.0f, -1e6f, 0.0f}, .normal = k_up});
    const Extent& core = a_landscape.core;
    const auto texel = [&](const Corner& a_corner) {
        const Vec2 share = Flat(a_corner.position - core.min) / Flat(core.Size());
        return Vec3(Vec2(share.x, 1.0f - share.y) * Vec2(a_size), 0.0f);
    };
    for (const Shape* shape : {&a_landscape.land, &a_landscape.water}) {
        for (const Face& face : shape->faces) {
            const auto& c = face.corners;
            Rasterise({texel(c[0]), texel(c[1]), texel(c[2])}, a_size, [&](int a_x, int a_y, Vec3 a_weights) {
                const Vec3 position = Weighted(a_weights, c[0].position, c[1].position, c[2].position);
                Probe& probe = probes[a_y * a_size.x + a_x];
                if (position.y > probe.position.y) probe = {position, c[0].normal};
            });
        }
    }
    return probes;
}

/// One for each corner, drawn a little into its face, away from whatever the corner touches.
Probes CornerProbes(const Landscape& a_landscape) {
    Probes probes;
    // Objects before details, face by face and corner by corner: BakeLight's running index relies
    // on this order.
    for (const Shape* shape : {&a_landscape.objects, &a_landscape.details}) {
        for (const Face& face : shape->faces) {
            for (const Corner& corner : face.corners) {
                probes.push_back({Lerp(corner.position, face.Centre(), 0.3f), corner.normal});
            }
        }
    }
    return probes;
}

void Gather(const Landscape& a_landscape, const std::vector<Vec3>& a_directions, float a_cellSize,
            std::array<Probes*, 2> a_sets) {
    for (const Vec3& direction : a_directions) {
        const ShadowMap map(std::array{&a_landscape.land, &a_landscape.objects, &a_landscape.details}, a_landscape.core,
                            direction, a_cellSize);
        for (Probes* probes : a_sets) {
            for (Probe& probe : *probes) {
                const float facing = glm::dot(probe.normal, direction);
                if (facing <= 0.0f) continue;
                probe.light += facing * map.Visibility(probe.position, probe.normal);
                probe.weight += facing;
            }
        }
    }
}

/// The share of light round a point given in texels, weighted by a tent a_radius texels wide.
float Filtered(const Probes& a_probes, IVec2 a_size, Vec2 a_point, float a_radius) {
    // Texel centres lie at half numbers. At 10.0 with a radius of 1.6 this takes texels 8 to 11,
    // weighing 0.1, 1.1, 1.1 and 0.1; dividing by their sum keeps the clamped edges from
    // darkening.
    const IVec2 from = glm::max(IVec2(glm::ceil(a_point - 0.5f - a_radius)), 0);
    const IVec2 to = glm::min(IVec2(a_point - 0.5f + a_radius), a_size - 1);
    float sum = 0.0f;
    float weights = 0.0f;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 tent = a_radius - glm::abs(Vec2(x, y) + 0.5f - a_point);
            sum += tent.x * tent.y * a_probes[y * a_size.x + x].Share();
            weights += tent.x * tent.y;
        }
    }
    return sum / weights;
}

}  // namespace

Daylight Daylight::For(const Course& a_course, const SceneryRecipe& a_recipe) {
    // The sun turns with the camera yaw, so it keeps its side in the framed view. The start
    // gantry's distance also depends on this direction.
    return {.towardsSun = FromEuler({-a_recipe.sunHeight, a_course.cameraYaw - 112.0f, 0.0f}) * k_forward,
            .sun = a_recipe.ColorOf("sun"),
            .sky = a_recipe.ColorOf("sky"),
            .bounce = a_recipe.ColorOf("bounce")};
}

Color Daylight::On(Vec3 a_normal, float a_sun, float a_sky) const {
    // Straight up takes the sky's colour, straight down the bounce, a wall half of each; full
    // occlusion still leaves half of this ambient light.
    const Color ambient = Lerp(bounce, sky, 0.5f + 0.5f * a_normal.y);
    const float direct = a_sun * std::max(glm::dot(a_normal, towardsSun), 0.0f);
    return (ambient * Lerp(0.5f, 1.0f, a_sky) + sun * direct).WithAlpha(1.0f);
}

Picture BakeLight(Landscape& a_landscape, const Daylight& a_daylight) {
    const IVec2 coarse(Flat(a_landscape.core.Size()) * k_texelsPerMetre / static_cast<float>(k_skyCoarseness));
    // Derived from the rounded coarse size to stay an exact multiple: 101.5 metres give 253 coarse
    // and 506 fine texels.
    const IVec2 fine = coarse * k_skyCoarseness;
    // Must come before the probes and shadow maps, so that gantries are lit and cast shadows like
    // other objects.
    a_landscape.objects.Add(std::exchange(a_landscape.gantries, {}));

    Probes groundSun = GroundProbes(a_landscape, fine);
    Probes groundSky = GroundProbes(a_landscape, coarse);
    Probes cornerSun = CornerProbes(a_landscape);
    Probes cornerSky = cornerSun;
    Gather(a_landscape, {a_daylight.towardsSun}, 0.09f, {&groundSun, &cornerSun});
    Gather(a_landscape, SkyDirections(k_skySamples), 0.3f, {&groundSky, &cornerSky});

    std::size_t index = 0;
    const auto lit = [&](const Corner& a_corner) {
        const Color light = a_daylight.On(a_corner.normal, cornerSun[index].Share(), cornerSky[index].Share());
        ++index;
        return a_corner.color * light;
    };
    a_landscape.objects.Paint(lit);
    a_landscape.details.Paint(lit);
    // Open light only, because the picture holds shaded light divided by open light; shadows here
    // would darken the ground twice.
    a_landscape.land.Paint([&](const Corner& a_at) { return a_at.color * a_daylight.On(a_at.normal, 1.0f, 1.0f); });

    return Picture::Paint(fine.x, fine.y, [&](Vec2 a_share) {
        const Vec2 texel = a_share * Vec2(fine);
        const Vec3 normal = groundSun[static_cast<int>(texel.y) * fine.x + static_cast<int>(texel.x)].normal;
        const Color open = a_daylight.On(normal, 1.0f, 1.0f);
        const Color shaded = a_daylight.On(normal, Filtered(groundSun, fine, texel, 1.6f),
                                           Filtered(groundSky, coarse, a_share * Vec2(coarse), 1.8f));
        // The border is left unshaded, because it stands for all the land outside.
        const Vec2 toBorder = glm::min(texel, Vec2(fine) - texel) / k_texelsPerMetre;
        // Shading fades in from nothing 1 metre inside the border to full at 8, so it is at half
        // strength at 4.5.
        const float strength = InverseLerp(1.0f, 8.0f, std::min(toBorder.x, toBorder.y));
        return Lerp(k_white, Color{shaded.r / open.r, shaded.g / open.g, shaded.b / open.b}, strength);
    });
}
