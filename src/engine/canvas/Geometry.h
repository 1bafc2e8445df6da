#pragma once

#include "engine/core/data/Codec.h"

NAMED_ENUM(Axis, Horizontal, Vertical);

/// The component of a vector that lies along the axis.
constexpr int IndexOf(Axis a_axis) {
    return static_cast<int>(a_axis);
}

NAMED_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
           LowerRight);

/// The point of a rectangle that the alignment names: (0, 0) is its lower left corner and (1, 1) its upper right.
constexpr Vec2 PointOf(Alignment a_alignment) {
    const int row = static_cast<int>(a_alignment) / 3;
    const int column = static_cast<int>(a_alignment) % 3;
    return {0.5f * column, 1.0f - 0.5f * row};
}

/// A distance at each side of a rectangle. In data: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Edges {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& a_rect) const { return Rect::FromCorners(a_rect.Min() + Low(), a_rect.Max() - High()); }

    bool operator==(const Edges&) const = default;
};

DECLARE_CODEC(Edges);
