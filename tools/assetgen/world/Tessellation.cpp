/*
 * Splits a square round the centre into right-angled triangles, halving each across its long side
 * while that is too long for its distance. Cover recurses on whole cells, PointAt turns a cell
 * into one shared, slightly displaced point, and AddFacet files the finished triangle under the
 * buckets its bounding box touches, so that Locate has to search only one bucket.
 */
#include "assetgen/world/Tessellation.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float k_cell = 2.2f;  ///< metres along the short sides of the smallest triangles
// A power of two, so that repeated halving down to one cell meets whole cells and the division in
// Cover loses nothing.
constexpr int k_reach = 256;    ///< cells from the centre to the edge
constexpr float k_bucket = 8.0f;
/// A triangle is halved while it is nearer than this many times its long side. Above 1.21, both triangles at a side
/// always exist when that side is due to be halved, which is what rules out cracks.
constexpr float k_grading = 2.5f;

IVec2 BucketOf(Vec2 a_point) {
    return {glm::floor(a_point / k_bucket)};
}

float Cross(Vec2 a_left, Vec2 a_right) {
    return a_left.x * a_right.y - a_left.y * a_right.x;
}

}  // namespace

Tessellation::Tessellation(Vec2 a_centre, std::function<float(Vec2)> a_remoteness)
    : m_centre(a_centre), m_remoteness(std::move(a_remoteness)) {
    Cover({-k_reach, -k_reach}, {-k_reach, k_reach}, {k_reach, -k_reach});
    Cover({k_reach, k_reach}, {k_reach, -k_reach}, {-k_reach, k_reach});
}

void Tessellation::Cover(IVec2 a_apex, IVec2 a_left, IVec2 a_right) {
    const float side = glm::length(Vec2(a_right - a_left)) * k_cell;
    const IVec2 middle = (a_left + a_right) / 2;
    // Both triangles at a long side see the same middle and length, and so decide alike. A side of
    // 8 cells, 17.6 m, is halved while its middle is nearer than 44 m.
    if (side > 1.5f * k_cell && m_remoteness(InMetres(middle)) < k_grading * side) {
        Cover(middle, a_apex, a_left);
        Cover(middle, a_right, a_apex);
    } else {
        AddFacet({PointAt(a_apex), PointAt(a_left), PointAt(a_right)});
    }
}

int Tessellation::PointAt(IVec2 a_cell) {
    // The size is read before the point is added, so it is the new point's index. Triangles that
    // share a corner share its one random displacement.
    const auto [entry, isNew] = m_pointsByCell.try_emplace({a_cell.x, a_cell.y}, m_points.size());
    if (isNew) {
        const Vec2 point = InMetres(a_cell);
        // At 100 m, 0.35 * 100 / 2.5 is 14, so a point strays up to 2.8 m along each axis; close
        // by, k_cell holds that at 0.44 m.
        const float stray = 0.2f * std::max(k_cell, 0.35f * m_remoteness(point) / k_grading);
        m_points.push_back(point + Vec2{m_random.Range(-stray, stray), m_random.Range(-stray, stray)});
    }
    return entry->second;
}

Vec2 Tessellation::InMetres(IVec2 a_cell) const {
    return m_centre + Vec2(a_cell) * k_cell;
}

void Tessellation::AddFacet(Facet a_facet) {
    m_facets.push_back(a_facet);
    const auto [a, b, c] = a_facet;
    const IVec2 from = BucketOf(glm::min(glm::min(m_points[a], m_points[b]), m_points[c]));
    const IVec2 to = BucketOf(glm::max(glm::max(m_points[a], m_points[b]), m_points[c]));
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) m_buckets[{x, y}].push_back(a_facet);
    }
}

Tessellation::Hit Tessellation::Locate(Vec2 a_point) const {
    const IVec2 bucket = BucketOf(a_point);
    Hit best;
    float deepest = std::numeric_limits<float>::lowest();
    for (const Facet& facet : m_buckets.at({bucket.x, bucket.y})) {
        const auto to = [&](int a_corner) { return m_points[facet[a_corner]] - a_point; };
        const Vec3 areas(Cross(to(1), to(2)), Cross(to(2), to(0)), Cross(to(0), to(1)));
        const Vec3 weights = areas / (areas.x + areas.y + areas.z);
        const float inside = std::min({weights.x, weights.y, weights.z});
        // The facet whose smallest weight is greatest wins, so a point on a shared edge still gets
        // one when rounding makes a weight slightly negative.
        if (inside <= deepest) continue;
        deepest = inside;
        best = {facet, weights};
    }
    return best;
}
