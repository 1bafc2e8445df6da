/*
 * Builds a car's body as one mesh from its recipe. Hulls and cabin form a shell; arches and
 * stickers are added to a copy of it, while the stickers are cut from the shell itself. Most
 * solids are lofts through rings of equal point counts, and stickers are faces of the shell
 * clipped to flat polygons and lifted off the surface. Lengths are in metres, with x to the right,
 * y up and z along the car.
 */
#include "assetgen/cars/Bodywork.h"

#include <array>
#include <cmath>

#include "assetgen/mesh/Solids.h"

namespace {

using Ring = std::vector<Vec3>;
using Polygon = std::vector<Vec2>;

constexpr float k_creaseDegrees = 38.0f;
constexpr float k_firstLift = 0.002f;  ///< metres between the bodywork and a sticker
constexpr float k_liftPerSticker = 0.0004f;
constexpr float k_archGap = 0.03f;

// a_section holds the place along z, the half width, the bottom and the top. With (1, 0.9, 0.2,
// 0.7) and a crown of 0.05, the second point is (0.9, 0.3, 1) and the sixth (0.36, 0.75, 1).
Ring CrossSection(Vec4 a_section, float a_crown) {
    // Shares of the half width, of the height and of the crown, up the right side.
    constexpr std::array<std::array<float, 3>, 6> k_side{
        {{0.88f, 0, 0}, {1, 0.2f, 0}, {1, 0.62f, 0}, {0.95f, 0.85f, 0}, {0.8f, 1, 0}, {0.4f, 1, 1}}};
    Ring ring;
    for (const auto& [across, up, crown] : k_side) {
        ring.emplace_back(across * a_section.y, Lerp(a_section.z, a_section.w, up) + crown * a_crown, a_section.x);
    }
    // Goes back down the left side in reverse, so the ring runs on without crossing itself.
    for (std::size_t i = k_side.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    return ring;
}

Shape BuildHull(const Hull& a_hull, Color a_color) {
    if (a_hull.sections.size() < 2) throw DataError("a hull needs two sections");
    const auto end = [&](Vec4 a_section, float a_outwards) {
        // The cap on the inset keeps a thin hull from turning inside out: at a height of 0.1 and a
        // bevel of 0.05 it is 0.025, so the end is still 0.06 high.
        const float inset = std::min(a_hull.bevel, (a_section.w - a_section.z) * 0.25f);
        return CrossSection(a_section + Vec4(a_outwards * a_hull.bevel, -a_hull.bevel, inset * 0.6f, -inset), 0.0f);
    };
    // The first end is pushed towards lower z and the last towards higher z, so sections must be
    // listed with rising z.
    std::vector<Ring> rings{end(a_hull.sections.front(), -1.0f)};
    for (const Vec4& section : a_hull.sections) rings.push_back(CrossSection(section, a_hull.crown));
    rings.push_back(end(a_hull.sections.back(), 1.0f));

    Shape hull;
    hull.Add(Solids::Loft(rings, a_color).Smooth(k_creaseDegrees), {a_hull.x, 0.0f, 0.0f});
    // A hull in the middle already has both sides; one set off to the side needs its twin.
    if (a_hull.x != 0.0f) hull.Mirror();
    return hull;
}

/// Clockwise from above. The windscreens bow outwards, and the short edges at the corners are the pillars.
Ring CabinOutline(Vec4 a_level, float a_pillar) {
    // a_level holds the height, the rear and front along z, and the half width.
    constexpr float k_bow = 0.035f;
    const float y = a_level.x;
    const float rear = a_level.y;
    const float front = a_level.z;
    const float side = a_level.w;
    Ring ring{{side * 0.35f, y, front + k_bow},  {side - a_pillar * 0.7f, y, front}, {side, y, front - a_pillar},
              {side, y, rear + a_pillar * 1.6f}, {side - a_pillar * 0.7f, y, rear},  {side * 0.35f, y, rear - k_bow}};
    for (std::size_t i = ring.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    return ring;
}

Shape BuildCabin(const Cabin& a_cabin, const CarRecipe& a_recipe) {
    const Ring sill = CabinOutline(a_cabin.sill, a_cabin.pillar);
    const Ring eaves = CabinOutline(a_cabin.eaves, a_cabin.pillar);
    const Color glass = a_recipe.ColorOf("glass");
    Shape cabin;
    for (std::size_t i = 0; i < sill.size(); ++i) {
        const std::size_t next = (i + 1) % sill.size();
        // Of the twelve edges, 1 and 3 are the right side's corners, and 7 and 9 are the same ones
        // on the left.
        const bool isPillar = i % 6 == 1 || i % 6 == 3;
        cabin.AddQuad(sill[i], sill[next], eaves[next], eaves[i], isPillar ? a_recipe.ColorOf(a_cabin.color) : glass);
    }
    // Glass is lighter towards the roof, where it would mirror the sky.
    const Color sky = a_recipe.ColorOf("glassTop");
    // Only the upper corners of the glass change, so the colour blends from sill to eaves.
    cabin.Paint(
        [&](const Corner& a_at) { return a_at.color == glass && a_at.position.y > a_cabin.sill.x ? sky : a_at.color; });

    std::vector<Ring> roof;
    // The roof first juts out 8 mm past the eaves, then draws in as it rises, by 12 mm and at last
    // 70 mm.
    for (const auto& [rise, inset] : {std::pair(0.0f, -0.008f), {0.025f, 0.012f}, {0.045f, 0.07f}}) {
        roof.push_back(CabinOutline(a_cabin.eaves + Vec4(rise, inset, -inset, -inset), a_cabin.pillar));
    }
    return cabin.Add(Solids::Loft(roof, a_recipe.ColorOf(a_cabin.roof))).Smooth(k_creaseDegrees);
}

/// The right one.
Shape BuildArch(const Axle& a_axle, Color a_color) {
    constexpr int k_steps = 8;
    constexpr float k_lip = 0.045f;
    // The hub's height is also the wheel's radius, so an arch over a hub at 0.32 has a radius of
    // 0.35.
    const float radius = a_axle.hub.y + k_archGap;
    const float outside = a_axle.width * 0.5f - 0.015f;
    std::vector<Ring> rings;
    for (int step = 0; step <= k_steps; ++step) {
        // From the front over the top to the rear, a little below the hub's height at both ends.
        const float angle = Lerp(-0.1f, k_pi + 0.1f, static_cast<float>(step) / k_steps);
        const auto at = [&](float a_x, float a_radius) {
            return a_axle.hub + Vec3(a_x, std::sin(angle) * a_radius, std::cos(angle) * a_radius);
        };
        rings.push_back({at(-a_axle.width * 0.7f, radius), at(-a_axle.width * 0.7f, radius + k_lip),
                         at(outside - 0.03f, radius + k_lip), at(outside, radius + k_lip * 0.5f), at(outside, radius)});
    }
    return Solids::Loft(rings, a_color).Smooth(k_creaseDegrees);
}

Polygon Circle(Vec2 a_centre, float a_radius, int a_sides) {
    Polygon circle;
    for (int i = 0; i < a_sides; ++i) {
        const float angle = 2.0f * k_pi * static_cast<float>(i) / static_cast<float>(a_sides);
        circle.push_back(a_centre + Vec2(std::cos(angle), std::sin(angle)) * a_radius);
    }
    return circle;
}

std::vector<Polygon> PolygonsOf(const Sticker& a_sticker) {
    std::vector<Polygon> polygons;
    if (const auto& box = a_sticker.box) {
        polygons.push_back({{box->x, box->y}, {box->x, box->w}, {box->z, box->w}, {box->z, box->y}});
    }
    if (a_sticker.disc) polygons.push_back(Circle(*a_sticker.disc, a_sticker.disc->z, 14));
    if (!a_sticker.shape.empty()) polygons.push_back(a_sticker.shape);
    for (std::size_t i = 1; i < a_sticker.line.size(); ++i) {
        // Half the width long. The ends reach 0.3 of the width past the points, so that
        // neighbouring pieces overlap at a bend.
        const Vec2 along = glm::normalize(a_sticker.line[i] - a_sticker.line[i - 1]) * a_sticker.width * 0.5f;
        const Vec2 across(-along.y, along.x);
        const Vec2 from = a_sticker.line[i - 1] - along * 0.6f;
        const Vec2 to = a_sticker.line[i] + along * 0.6f;
        polygons.push_back({from - across, from + across, to + across, to - across});
    }
    return polygons;
}

/// Where a point lies in a sticker's plane, and z towards the sprayer. Only the right side is sprayed.
Vec3 SeenFrom(Sticker::View a_view, Vec3 a_point) {
    if (a_view == Sticker::View::Top) return {a_point.x, a_point.z, a_point.y};
    if (a_view == Sticker::View::Side) return {a_point.z, a_point.y, a_point.x};
    return {a_point.x, a_point.y, a_view == Sticker::View::Front ? a_point.z : -a_point.z};
}

// Cuts along one edge after another and keeps what is inside all of them, so the polygon has to be
// convex.
Shape ClipTo(Shape a_shape, const Polygon& a_polygon, Sticker::View a_view) {
    Vec2 centre;
    for (const Vec2& point : a_polygon) centre += point / static_cast<float>(a_polygon.size());
    for (std::size_t i = 0; i < a_polygon.size(); ++i) {
        const Vec2 edge = a_polygon[(i + 1) % a_polygon.size()] - a_polygon[i];
        Vec2 outwards(-edge.y, edge.x);
        // The centre tells which side is inside, so the polygon may run either way round.
        if (glm::dot(outwards, centre - a_polygon[i]) > 0.0f) outwards = -outwards;
        a_shape = a_shape
                      .Split([&](const Corner& a_corner) {
                          return glm::dot(outwards, Vec2(SeenFrom(a_view, a_corner.position)) - a_polygon[i]);
                      })
                      .first;
    }
    return a_shape;
}

/// A copy of the faces under the sticker, just above them. Glass takes none.
Shape Spray(const Shape& a_body, const Sticker& a_sticker, Color a_color, float a_lift) {
    Shape exposed = a_body;
    std::erase_if(exposed.faces, [&](const Face& a_face) {
        // An alpha of 0 marks glass, which is left out for every view but Side.
        const bool isGlass = a_face.corners[0].color.a == 0.0f && a_sticker.on != Sticker::View::Side;
        // Faces turned away from the sprayer would otherwise take the sticker too, on the far side
        // of the body. With a facing of 0.1, a normal has to lean at least that much towards the
        // view.
        return isGlass || SeenFrom(a_sticker.on, a_face.Normal()).z < a_sticker.facing;
    });
    Shape film;
    for (const Polygon& polygon : PolygonsOf(a_sticker)) film.Add(ClipTo(exposed, polygon, a_sticker.on));
    for (Face& face : film.faces) {
        for (Corner& corner : face.corners) corner = {corner.position + corner.normal * a_lift, corner.normal, a_color};
    }
    // A side sticker is mirrored even without the flag, since the view reaches the right side
    // alone.
    if (a_sticker.mirror || a_sticker.on == Sticker::View::Side) film.Mirror();
    return film;
}

}  // namespace

Shape BuildBodywork(const CarRecipe& a_recipe) {
    Shape shell;
    for (const Hull& hull : a_recipe.hulls) shell.Add(BuildHull(hull, a_recipe.ColorOf(hull.color)));
    if (a_recipe.cabin) shell.Add(BuildCabin(*a_recipe.cabin, a_recipe));

    Shape body = shell;
    // A copy, because the wheel wells are appended to it. Coming last, they lie over the livery.
    std::vector<Sticker> stickers = a_recipe.stickers;
    for (const Axle* axle : {&a_recipe.front, &a_recipe.rear}) {
        if (axle->arch.empty()) continue;
        body.Add(BuildArch(*axle, a_recipe.ColorOf(axle->arch)).Mirror());
        // The well uses the arch's radius, so the dark disc ends where the arch begins.
        const Vec3 well(axle->hub.z, axle->hub.y, axle->hub.y + k_archGap);
        stickers.push_back({.on = Sticker::View::Side, .color = "well", .disc = well, .facing = 0.1f});
    }
    float lift = k_firstLift;
    for (const Sticker& sticker : stickers) {
        // Sprayed from the shell and not from body, or a sticker would also copy the arches and
        // the stickers below it.
        body.Add(Spray(shell, sticker, a_recipe.ColorOf(sticker.color), lift));
        // Overlapping stickers need different heights, or they would flicker against each other.
        // The third one lies at 0.0028.
        lift += k_liftPerSticker;
    }
    return body;
}
