#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"

/// Irregular triangles that cover a square of the plane without cracks: small where they are seen from near, and
/// growing with the distance from there.
class Tessellation {
public:
    using Facet = std::array<int, 3>;  ///< indices of points, clockwise from above

    struct Hit {
        Facet facet{};
        Vec3 weights;
    };

    /// a_remoteness gives the metres from a point to where the smallest triangles are wanted.
    Tessellation(Vec2 a_centre, std::function<float(Vec2)> a_remoteness);

    std::span<const Vec2> Points() const { return m_points; }
    std::span<const Facet> Facets() const { return m_facets; }
    /// Throws std::out_of_range outside the square.
    Hit Locate(Vec2 a_point) const;

private:
    using Key = std::pair<int, int>;

    /// The corners of a right-angled triangle, in cells.
    void Cover(IVec2 a_apex, IVec2 a_left, IVec2 a_right);
    int PointAt(IVec2 a_cell);
    Vec2 InMetres(IVec2 a_cell) const;
    void AddFacet(Facet a_facet);

    Vec2 m_centre;
    std::function<float(Vec2)> m_remoteness;
    Random m_random{1};
    std::vector<Vec2> m_points;
    std::vector<Facet> m_facets;
    std::map<Key, int> m_pointsByCell;
    std::map<Key, std::vector<Facet>> m_buckets;
};
