/*
 * Takes six planes from sums and differences of the matrix's rows, and rules a box out once its
 * innermost corner is behind one.
 */
#include "engine/render/pipeline/Frustum.h"

#include <algorithm>

Frustum::Frustum(const Mat4& a_worldToClip) {
    const Mat4 rows = glm::transpose(a_worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[axis * 2] = rows[3] + rows[axis];
        m_planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& a_bounds) const {
    return !a_bounds.IsEmpty() && std::ranges::all_of(m_planes, [&a_bounds](Vec4 a_plane) {
        // For a normal of (1, -1, 0) this is (max.x, min.y, min.z).
        const Vec3 innermost = glm::mix(a_bounds.min, a_bounds.max, glm::greaterThan(Vec3(a_plane), Vec3(0.0f)));
        return glm::dot(a_plane, Vec4(innermost, 1.0f)) >= 0.0f;
    });
}
