#pragma once

#include <limits>

#include "engine/core/math/Math.h"

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 a_center, Vec3 a_size) { return {a_center - a_size * 0.5f, a_center + a_size * 0.5f}; }

    bool IsEmpty() const { return glm::any(glm::greaterThan(min, max)); }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The faces are inside.
    bool Contains(Vec3 a_point) const {
        return glm::all(glm::greaterThanEqual(a_point, min)) && glm::all(glm::lessThanEqual(a_point, max));
    }

    void Include(Vec3 a_point) {
        min = glm::min(min, a_point);
        max = glm::max(max, a_point);
    }
    /// The box round this one after it has been moved.
    Bounds Transformed(const Mat4& a_matrix) const {
        if (IsEmpty()) return {};
        const glm::mat3 reach(glm::abs(a_matrix[0]), glm::abs(a_matrix[1]), glm::abs(a_matrix[2]));
        return Around(a_matrix * Vec4(Center(), 1.0f), reach * Size());
    }
};
