#pragma once

#include <array>

#include "engine/core/math/Bounds.h"

/// The space that a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& a_worldToClip);

    /// May answer true for a box that lies just outside, near a corner.
    bool Touches(const Bounds& a_bounds) const;

private:
    std::array<Vec4, 6> m_planes;  ///< facing inwards
};
