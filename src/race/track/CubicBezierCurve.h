#pragma once

#include <array>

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

private:
    std::array<Vec3, 4> m_controlVerts;
};
