#pragma once

#include "engine/core/math/Math.h"

/// An axis-aligned rectangle; y is up, so (x, y) is its lower left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromCorners(Vec2 a_min, Vec2 a_max) { return {a_min.x, a_min.y, a_max.x - a_min.x, a_max.y - a_min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

    /// The lower and left edges are inside, the upper and right ones outside.
    bool Contains(Vec2 a_point) const {
        return a_point.x >= x && a_point.x < x + width && a_point.y >= y && a_point.y < y + height;
    }
    Rect Intersection(const Rect& a_other) const {
        const Vec2 min = glm::max(Min(), a_other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), a_other.Max())));
    }
    bool Overlaps(const Rect& a_other) const { return !Intersection(a_other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};
