/*
 * Builds the shapes from separate quads that share no vertices, so each corner keeps its own
 * normal and texture coordinates.
 */
#include "engine/render/geometry/Primitives.h"

Geometry Primitives::Quad() {
    const auto corner = [](Vec2 a_uv) {
        return Vertex{.position = {a_uv - 0.5f, 0.0f}, .normal = -k_forward, .uv = a_uv};
    };
    Geometry quad;
    quad.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    return quad;
}

Geometry Primitives::Cube() {
    const Geometry quad = Quad();
    Geometry cube;
    for (const Vec3& angles : {Vec3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        const Quat rotation = FromEuler(angles);
        // Unturned, the face sits at z = -0.5 and faces -z; the six together make 24 vertices and
        // 36 indices.
        cube.Append(quad, {0, 6}, ComposeMatrix(rotation * k_forward * -0.5f, rotation, Vec3(1.0f)));
    }
    return cube;
}

Geometry Primitives::Sphere() {
    constexpr IVec2 k_cells{32, 16};
    const auto corner = [k_cells](int a_x, int a_y) {
        const Vec2 uv = Vec2(a_x, a_y) / Vec2(k_cells);
        // The pitch runs from 90 at row 0 through 0 at row 8 to -90 at row 16, so the end rows
        // shrink to the poles.
        const Vec3 normal = FromEuler({90.0f - uv.y * 180.0f, uv.x * -360.0f, 0.0f}) * k_forward;
        return Vertex{.position = normal * 0.5f, .normal = normal, .uv = uv};
    };
    Geometry sphere;
    for (int y = 0; y < k_cells.y; ++y) {
        for (int x = 0; x < k_cells.x; ++x) {
            sphere.AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
        }
    }
    return sphere;
}
