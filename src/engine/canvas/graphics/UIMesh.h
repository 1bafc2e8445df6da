#pragma once

#include <array>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

struct UIVertex {
    Vec2 position;  ///< in the graphic's own space
    Color color;
    Vec2 uv;
    Vec2 uv1;  ///< for a material of the graphic's own
};

/// How a distance field turns into coverage. Lengths are in the graphic's own units.
struct FieldEdge {
    float range = 0.0f;     ///< the distance between the field's values 0 and 1; 0 makes the quad solid
    float grow = 0.0f;      ///< moves the edge outwards
    float softness = 0.0f;  ///< the width of the edge's blur
};

struct UIQuad {
    static UIQuad FromRect(const Rect& a_rect, Color a_color, const Rect& a_uv = {}, FieldEdge a_edge = {});

    std::array<UIVertex, 4> corners;  ///< lower left, upper left, upper right, lower right
    FieldEdge edge;                   ///< unused by a graphic that shows a picture
};

/// What one graphic draws, back to front.
using UIMesh = std::vector<UIQuad>;

/// Appends the part of the quad that lies on the side of a line which its normal points to.
void AppendClipped(const UIQuad& a_quad, Vec2 a_pointOnLine, Vec2 a_normal, UIMesh& a_mesh);
/// Cuts away all that lies outside the rectangle.
void ClipMesh(UIMesh& a_mesh, const Rect& a_rect);
