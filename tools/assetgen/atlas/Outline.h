#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math/Math.h"

/// Curves, flattened into runs of straight lines.
class Outline {
public:
    /// SVG path data with the commands M, L, H, V, Q, C, A and Z, or their relative forms. Throws DataError.
    static Outline FromPathData(std::string_view a_data);

    void MoveTo(Vec2 a_point) { m_runs.push_back({a_point}); }
    void LineTo(Vec2 a_point) { m_runs.back().push_back(a_point); }
    void QuadraticTo(Vec2 a_control, Vec2 a_end);
    void CubicTo(Vec2 a_first, Vec2 a_second, Vec2 a_end);
    /// Along a circle; a_positive turns from +x towards +y.
    void ArcTo(float a_radius, bool a_large, bool a_positive, Vec2 a_end);
    void Close() { LineTo(m_runs.back().front()); }

    bool IsEmpty() const { return m_runs.empty(); }
    Vec2 Pen() const { return IsEmpty() ? Vec2() : m_runs.back().back(); }

    float DistanceToLines(Vec2 a_point) const { return std::abs(Measure(a_point, false)); }
    /// With every run closed: negative where they wind around the point.
    float SignedDistance(Vec2 a_point) const { return Measure(a_point, true); }

private:
    float Measure(Vec2 a_point, bool a_closed) const;

    std::vector<std::vector<Vec2>> m_runs;
};
