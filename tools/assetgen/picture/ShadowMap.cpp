/*
 * Draws the casters as seen along parallel light rays into a grid that holds the depth nearest the
 * light in each cell. The constructor fits the grid to the box and fills it; afterwards Visibility
 * only compares points with the stored depths. SkyDirections is independent of the map and keeps
 * no state.
 */
#include "assetgen/picture/ShadowMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "assetgen/picture/Rasteriser.h"

ShadowMap::ShadowMap(std::span<const Shape* const> a_casters, const Extent& a_box, Vec3 a_towardsLight,
                     float a_cellSize)
    : m_cellSize(a_cellSize),
      m_toCells(glm::mat3(ComposeMatrix({}, {}, {1.0f / a_cellSize, 1.0f / a_cellSize, 1.0f})) *
                glm::mat3(glm::inverse(LookRotation(-a_towardsLight)))) {
    Vec3 reach;
    // Adding absolute parts gives half the extent of the turned box: a square of side 2 seen at 45
    // degrees reaches 0.707 + 0.707 = 1.414.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(m_toCells[axis]) * a_box.Size()[axis] * 0.5f;
    m_origin = m_toCells * a_box.Centre() - reach;
    // The conversion cuts off the fraction, and Visibility reads one cell further on; the two
    // extra cells make room for both.
    m_size = IVec2(Vec2(reach) * 2.0f) + 2;
    // A cell that no caster covers keeps the greatest float, so it counts as lit.
    m_depths.assign(static_cast<std::size_t>(m_size.x) * m_size.y, std::numeric_limits<float>::max());

    for (const Shape* shape : a_casters) {
        for (const auto& [corners] : shape->faces) {
            const std::array points{Project(corners[0].position), Project(corners[1].position),
                                    Project(corners[2].position)};
            const Vec3 depths(points[0].z, points[1].z, points[2].z);
            Rasterise(points, m_size, [&](int a_x, int a_y, Vec3 a_weights) {
                float& depth = m_depths[a_y * m_size.x + a_x];
                depth = std::min(depth, glm::dot(a_weights, depths));
            });
        }
    }
}

float ShadowMap::Visibility(Vec3 a_position, Vec3 a_normal) const {
    // Stepping off the surface keeps it from shading itself.
    const Vec3 point = Project(a_position + a_normal * m_cellSize * 1.2f);
    // Depths were sampled at cell centres, so half a cell is taken off to find the four centres
    // around the point.
    const Vec2 centred = Vec2(point) - 0.5f;
    if (centred.x < 0.0f || centred.y < 0.0f) return 1.0f;
    const IVec2 cell(centred);
    if (cell.x + 1 >= m_size.x || cell.y + 1 >= m_size.y) return 1.0f;

    const auto lit = [&](int a_x, int a_y) {
        return point.z - m_cellSize * 0.5f <= m_depths[(cell.y + a_y) * m_size.x + cell.x + a_x] ? 1.0f : 0.0f;
    };
    const Vec2 within = centred - Vec2(cell);
    // Results of the comparison are blended, not depths, whose mean across an edge would lie on no
    // surface. Midway between three lit cells and a dark one this gives 0.75.
    return glm::mix(glm::mix(lit(0, 0), lit(1, 0), within.x), glm::mix(lit(0, 1), lit(1, 1), within.x), within.y);
}

std::vector<Vec3> SkyDirections(int a_count) {
    constexpr float k_goldenAngle = 2.39996323f;
    std::vector<Vec3> directions;
    for (int i = 0; i < a_count; ++i) {
        // The square root gives each point an equal share of the disc, which is then lifted onto
        // the hemisphere.
        const float radius = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(a_count));
        const float angle = k_goldenAngle * static_cast<float>(i);
        directions.emplace_back(radius * std::sin(angle), std::sqrt(1.0f - radius * radius), radius * std::cos(angle));
    }
    return directions;
}
