#pragma once

#include <array>
#include <optional>

#include "engine/core/math/Math.h"

class CubicBezierCurve {
public:
    CubicBezierCurve() = default;
    CubicBezierCurve(Vec3 a_p0, Vec3 a_p1, Vec3 a_p2, Vec3 a_p3) : m_controlVerts{a_p0, a_p1, a_p2, a_p3} {}

    /// The fraction is clamped to 0..1.
    Vec3 GetPoint(float a_fraction) const {
        const float t = Clamp01(a_fraction);
        const float u = 1.0f - t;
        return u * u * u * m_controlVerts[0] + 3.0f * t * u * u * m_controlVerts[1] +
               3.0f * t * t * u * m_controlVerts[2] + t * t * t * m_controlVerts[3];
    }

    /// The height of every point of the curve, when all four control points share it.
    std::optional<float> LevelHeight() const {
        const float height = m_controlVerts[0].y;
        for (const Vec3& vertex : m_controlVerts) {
            if (vertex.y != height) return std::nullopt;
        }
        return height;
    }

private:
    std::array<Vec3, 4> m_controlVerts;
};
