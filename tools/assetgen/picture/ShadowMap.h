#pragma once

#include <span>
#include <vector>

#include "assetgen/mesh/Shape.h"

/// What light from one direction reaches within a box.
class ShadowMap {
public:
    /// a_cellSize, in metres, is the size of the smallest detail.
    ShadowMap(std::span<const Shape* const> a_casters, const Extent& a_box, Vec3 a_towardsLight, float a_cellSize);

    /// 0 in shadow, 1 in the light and outside the box.
    float Visibility(Vec3 a_position, Vec3 a_normal) const;

private:
    /// Cells across, and metres away from the light.
    Vec3 Project(Vec3 a_position) const { return m_toCells * a_position - m_origin; }

    float m_cellSize;
    glm::mat3 m_toCells;
    Vec3 m_origin;
    IVec2 m_size;
    std::vector<float> m_depths;
};

/// Directions spread over the sky, more densely overhead, so that their plain mean is the light on level ground.
std::vector<Vec3> SkyDirections(int a_count);
