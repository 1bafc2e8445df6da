/*
 * Builds a sphere from rings between two poles and a box from eight corners, each as a fresh Mesh.
 * Triangles are index triples, so they depend on the order in which the vertices are added.
 */
#include "race/road/MeshUtils.h"

#include <cstdint>
#include <utility>

Asset<Mesh> MeshUtils::GetSphere(float a_radius) {
    constexpr std::uint32_t k_rings = 16;
    constexpr std::uint32_t k_sectors = 24;
    constexpr std::uint32_t k_ringSize = k_sectors + 1;  // the seam has two vertices
    // Vertex 0 is the top pole and 1 to 400 are the rings, which makes the bottom pole 401.
    constexpr std::uint32_t k_bottom = k_rings * k_ringSize + 1;

    Geometry sphere;
    const auto addVertex = [&](Vec3 a_direction, Vec2 a_uv) {
        sphere.vertices.push_back({.position = a_direction * a_radius, .normal = a_direction, .uv = a_uv});
    };
    addVertex(k_up, {0.0f, 1.0f});
    for (std::uint32_t ring = 1; ring <= k_rings; ++ring) {
        const float down = static_cast<float>(ring) / (k_rings + 1);
        const float reach = std::sin(down * k_pi);
        for (std::uint32_t sector = 0; sector <= k_sectors; ++sector) {
            // The remainder brings the last vertex of a ring back to azimuth 0, exactly onto the
            // first, while its u is 1 instead of 0.
            const float azimuth = 2.0f * k_pi * static_cast<float>(sector % k_sectors) / k_sectors;
            addVertex({reach * std::cos(azimuth), std::cos(down * k_pi), reach * std::sin(azimuth)},
                      {static_cast<float>(sector) / k_sectors, 1.0f - down});
        }
    }
    addVertex(-k_up, {});

    auto& indices = sphere.indices;
    for (std::uint32_t i = 1; i <= k_sectors; ++i) indices.insert(indices.end(), {i + 1, i, 0});
    // Joins each ring to the one below. The last ring starts at 376 and has none, so the loop ends
    // after 351.
    for (std::uint32_t first = 1; first + k_ringSize < k_bottom; first += k_ringSize) {
        for (std::uint32_t i = first; i < first + k_sectors; ++i) {
            const std::uint32_t below = i + k_ringSize;
            indices.insert(indices.end(), {i, i + 1, below + 1, i, below + 1, below});
        }
    }
    for (std::uint32_t i = k_bottom - 1; i > k_bottom - k_ringSize; --i)
        indices.insert(indices.end(), {k_bottom, i - 1, i});
    // The triangles above take 2304 indices; this extends the list to 2412 with zeros, and a
    // triangle of three zeros has no area.
    indices.resize(6 * sphere.vertices.size());
    return std::make_shared<Mesh>(std::move(sphere));
}

Asset<Mesh> MeshUtils::GetCube(float a_xSize, float a_ySize, float a_zSize) {
    Geometry cube;
    for (int corner = 0; corner < 8; ++corner) {
        // Bit 0 of the corner number is x, bit 1 is z and bit 2 is y, so corner 5 is (1, 1, 0).
        const Vec3 unit(corner & 1, (corner >> 2) & 1, (corner >> 1) & 1);
        cube.vertices.push_back({.position = (unit - 0.5f) * Vec3(a_xSize, a_ySize, a_zSize)});
    }
    cube.indices = {1, 0, 4, 4, 5, 1, 2, 6, 4, 4, 0, 2, 3, 7, 6, 6, 2, 3,
                    5, 7, 3, 3, 1, 5, 6, 7, 5, 5, 4, 6, 2, 0, 1, 1, 3, 2};
    return std::make_shared<Mesh>(std::move(cube));
}
