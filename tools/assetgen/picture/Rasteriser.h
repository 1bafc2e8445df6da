#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math/Math.h"

/// Calls a_visit(x, y, weights) for each pixel whose centre the triangle covers, whichever way it faces. The corners'
/// x and y are in pixels; the weights are those of the three corners at the pixel.
template <class Visit>
void Rasterise(const std::array<Vec3, 3>& a_corners, IVec2 a_size, Visit&& a_visit) {
    const Vec2 first(a_corners[0]);
    const Vec2 second = Vec2(a_corners[1]) - first;
    const Vec2 third = Vec2(a_corners[2]) - first;
    const float area = second.x * third.y - second.y * third.x;
    if (std::abs(area) < 1e-9f) return;

    const Vec2 low = first + glm::min(glm::min(second, third), 0.0f) - 0.5f;
    const Vec2 high = first + glm::max(glm::max(second, third), 0.0f) - 0.5f;
    const IVec2 from(glm::ceil(glm::clamp(low, Vec2(0.0f), Vec2(a_size))));
    const IVec2 to(glm::floor(glm::clamp(high, Vec2(-1.0f), Vec2(a_size - 1))));
    const Vec2 towardsSecond = Vec2(third.y, -third.x) / area;
    const Vec2 towardsThird = Vec2(-second.y, second.x) / area;
    constexpr float k_edge = -1e-5f;  // rounding must not open cracks between neighbours
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - first;
            const float u = glm::dot(offset, towardsSecond);
            const float v = glm::dot(offset, towardsThird);
            if (u >= k_edge && v >= k_edge && 1.0f - u - v >= k_edge) a_visit(x, y, Vec3(1.0f - u - v, u, v));
        }
    }
}

template <class T>
T Weighted(Vec3 a_weights, const T& a_first, const T& a_second, const T& a_third) {
    return a_first * a_weights.x + a_second * a_weights.y + a_third * a_weights.z;
}
