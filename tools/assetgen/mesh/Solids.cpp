/*
 * Builds closed meshes from stacked rings of points. Box and Lathe work out the rings and hand
 * them to Loft, which joins and caps them; Cylinder is a two-point Lathe, and Beam turns a Box
 * into place. Ball alone makes its own triangles, by splitting an icosahedron and pushing the new
 * points out to the sphere.
 */
#include "assetgen/mesh/Solids.h"

#include <array>
#include <cmath>
#include <numbers>

// At least one ring is needed, since the caps read the first and last unconditionally. The points
// are paired by index, and the last is joined to the first by the modulo.
Shape Solids::Loft(std::span<const std::vector<Vec3>> a_rings, Color a_color) {
    Shape shape;
    for (std::size_t ring = 1; ring < a_rings.size(); ++ring) {
        const auto& lower = a_rings[ring - 1];
        const auto& upper = a_rings[ring];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            shape.AddQuad(lower[i], lower[next], upper[next], upper[i], a_color);
        }
    }
    // The first ring is reversed so that its cap faces away from the last ring; the given order
    // suits only the cap at the other end.
    shape.AddPolygon(std::vector(a_rings.front().rbegin(), a_rings.front().rend()), a_color);
    shape.AddPolygon(a_rings.back(), a_color);
    return shape;
}

Shape Solids::Box(Vec3 a_size, Color a_color, Vec2 a_top) {
    const auto ring = [](Vec2 a_half, float a_y) {
        return std::vector<Vec3>{{-a_half.x, a_y, -a_half.y},
                                 {-a_half.x, a_y, a_half.y},
                                 {a_half.x, a_y, a_half.y},
                                 {a_half.x, a_y, -a_half.y}};
    };
    // A size of (2, 3, 4) gives half = (1, 2). With a_top = (0, 1) the upper corners become (0,
    // 2), so they meet in pairs and form a ridge from z = -2 to z = 2.
    const Vec2 half = Vec2(a_size.x, a_size.z) * 0.5f;
    return Loft(std::array{ring(half, 0.0f), ring(half * a_top, a_size.y)}, a_color);
}

Shape Solids::Lathe(std::span<const Vec2> a_profile, int a_sides, Color a_color) {
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& point : a_profile) {
        auto& ring = rings.emplace_back();
        for (int i = 0; i < a_sides; ++i) {
            // The half step turns flat sides, not corners, towards the axes: four sides give 45,
            // 135, 225 and 315 degrees, hence an upright square.
            const float angle = 2.0f * k_pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(a_sides);
            ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    return Loft(rings, a_color);
}

Shape Solids::Cylinder(float a_radius, float a_height, int a_sides, Color a_color, float a_top) {
    return Lathe(std::array{Vec2(a_radius, 0.0f), Vec2(a_radius * a_top, a_height)}, a_sides, a_color);
}

Shape Solids::Ball(int a_subdivisions, Color a_color) {
    const auto onSurface = [](Vec3 a_direction) { return glm::normalize(a_direction) * 0.5f; };
    // Two poles and two staggered rings of five.
    const auto ring = [&](int a_step) {
        // Steps are 36 degrees apart, even ones on the upper ring and odd ones on the lower. The
        // callers count up to 11, which wraps round to 1.
        const float angle = k_pi * 0.2f * static_cast<float>(a_step % 10);
        return onSurface({std::sin(angle), a_step % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)});
    };
    Shape ball;
    for (int i = 0; i < 10; i += 2) {
        ball.AddTriangle(onSurface(k_up), ring(i), ring(i + 2), a_color);
        ball.AddTriangle(ring(i), ring(i + 1), ring(i + 2), a_color);
        ball.AddTriangle(ring(i + 1), ring(i + 3), ring(i + 2), a_color);
        ball.AddTriangle(onSurface(-k_up), ring(i + 3), ring(i + 1), a_color);
    }
    for (int level = 0; level < a_subdivisions; ++level) {
        Shape finer;
        for (const Face& face : ball.faces) {
            std::array<Vec3, 3> middles;
            for (int i = 0; i < 3; ++i) {
                // Normalising makes halving the sum needless. Point i lies between corners i and i
                // + 1, so the triangle at corner i uses points i and i + 2.
                middles[i] = onSurface(face.corners[i].position + face.corners[(i + 1) % 3].position);
            }
            for (int i = 0; i < 3; ++i) {
                finer.AddTriangle(face.corners[i].position, middles[i], middles[(i + 2) % 3], a_color);
            }
            finer.AddPolygon(middles, a_color);
        }
        ball = std::move(finer);
    }
    return ball;
}

Shape Solids::Beam(Vec3 a_from, Vec3 a_to, float a_thickness, Color a_color) {
    const Vec3 along = a_to - a_from;
    // A box grows along +y from its base, while the look rotation points +z along the beam. The
    // quarter turn, applied first, brings +y onto +z.
    const Quat rotation = LookRotation(along) * AngleAxis(90.0f, k_right);
    return Shape().Add(Box({a_thickness, glm::length(along), a_thickness}, a_color),
                       ComposeMatrix(a_from, rotation, Vec3(1.0f)));
}
