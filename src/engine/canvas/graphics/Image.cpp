/*
 * Builds the mesh in steps: a plain rectangle, the whole sprite or its slices, then the gradient
 * over the corners, and last the cut to the fill amount. Sprites are measured in their own units,
 * so the distance field's range and softness are scaled along with the shape.
 */
#include "engine/canvas/graphics/Image.h"

#include <utility>

REGISTER_TYPE(Image);

namespace {

/// The four lines that cut a rectangle into nine, as their points on its diagonal.
std::array<Vec2, 4> SliceLines(const Rect& a_rect, const Edges& a_border, float a_margin, Vec2 a_scale) {
    // For a side from 0 to 100, a border of 10, a margin of 1 and a scale of 2, the lines lie at
    // -2, 20, 80 and 102.
    return {a_rect.Min() - a_margin * a_scale, a_rect.Min() + a_border.Low() * a_scale,
            a_rect.Max() - a_border.High() * a_scale, a_rect.Max() + a_margin * a_scale};
}

Rect Cell(const std::array<Vec2, 4>& a_lines, int a_column, int a_row) {
    return Rect::FromCorners({a_lines[a_column].x, a_lines[a_row].y}, {a_lines[a_column + 1].x, a_lines[a_row + 1].y});
}

/// Keeps what lies between two angles about the centre, in degrees clockwise from the top.
void KeepWedge(UIMesh& a_mesh, Vec2 a_center, float a_from, float a_to) {
    const auto clockwiseAt = [](float a_degrees) {
        // The direction of clockwise travel at an angle: (1, 0) at the top, (0, -1) a quarter turn
        // later.
        return Vec2(std::cos(a_degrees * k_degToRad), -std::sin(a_degrees * k_degToRad));
    };
    const UIMesh whole = std::exchange(a_mesh, {});
    // Two half-planes can only bound up to half a turn.
    const int parts = CeilToInt((a_to - a_from) / 170.0f);
    for (const UIQuad& quad : whole) {
        // A sweep of 270 degrees takes two parts of 135 each, since 270 / 170 rounds up to 2.
        // Every quad is cut against each part.
        for (int part = 0; part < parts; ++part) {
            UIMesh half;
            AppendClipped(quad, a_center, clockwiseAt(Lerp(a_from, a_to, float(part) / parts)), half);
            // Turned round, so that the second cut keeps what comes before the part's end.
            const Vec2 backwards = -clockwiseAt(Lerp(a_from, a_to, float(part + 1) / parts));
            for (const UIQuad& piece : half) AppendClipped(piece, a_center, backwards, a_mesh);
        }
    }
}

}  // namespace

void Image::Describe(Fields<Image>& a_fields) {
    a_fields.Base<Graphic>().FIELD(m_sprite).FIELD(m_kind).FIELD(m_preserveAspect).FIELD(m_fillCenter);
    a_fields.FIELD(m_cornerSize).FIELD(m_fill).FIELD(m_fillAmount).FIELD(m_fillStartAngle).FIELD(m_fillSweep);
    a_fields.FIELD(m_gradient).FIELD(m_gradientAxis).METHOD(SetFillAmount);
}

Asset<Texture> Image::Picture() const {
    return ShownSprite() ? ShownSprite()->texture : nullptr;
}

void Image::FillMesh(UIMesh& a_mesh) {
    const UISprite* sprite = ShownSprite();
    if (GetRect().Bounds().IsEmpty()) return;
    // Both sprite paths divide by the sprite's size, so one without a size is drawn as plain
    // colour.
    if (!sprite || sprite->size.x <= 0.0f || sprite->size.y <= 0.0f) {
        Graphic::FillMesh(a_mesh);
    } else if (m_kind != Kind::Simple && sprite->border != Edges{}) {
        // Filled images with a border come here too, and are cut afterwards.
        AddSlices(*sprite, a_mesh);
    } else {
        AddWhole(*sprite, a_mesh);
    }
    if (m_gradient) ApplyGradient(a_mesh);
    if (m_kind == Kind::Filled) CutToFillAmount(a_mesh);
}

void Image::AddWhole(const UISprite& a_sprite, UIMesh& a_mesh) const {
    Rect bounds = GetRect().Bounds();
    const Vec2 scales = bounds.Size() / a_sprite.size;
    // The smaller ratio fits the sprite inside: 64 by 32 in a rectangle of 128 by 128 gives min(2,
    // 4) = 2, so a kept aspect draws it 128 by 64.
    const float scale = std::min(scales.x, scales.y);
    if (m_preserveAspect) {
        const Vec2 size = a_sprite.size * scale;
        // Coordinates start at the pivot, so the smaller picture stays anchored there: a width of
        // 128 with a pivot of 0.5 runs from -64 to 64.
        bounds = Rect::FromCorners(-size * GetRect().Pivot(), size * (1.0f - GetRect().Pivot()));
    }
    const FieldEdge edge{.range = a_sprite.range * scale, .softness = a_sprite.softness * scale};
    for (const auto& layer : a_sprite.layers) {
        a_mesh.push_back(UIQuad::FromRect(bounds, GetColor() * layer.color, layer.uv, edge));
    }
}

void Image::AddSlices(const UISprite& a_sprite, UIMesh& a_mesh) const {
    const Rect bounds = GetRect().Bounds();
    const Edges& border = a_sprite.border;
    const float widest = std::max({border.left, border.top, border.right, border.bottom});
    const Vec2 fitting = bounds.Size() / glm::max(border.Total(), 0.001f);
    // Shrinks the border when opposite sides would overlap. With 20 on each side and a rectangle
    // 30 wide, the scale is at most 30 / 40 = 0.75. The lower limit of 0.001 above avoids dividing
    // by zero on an axis without a border.
    const float scale = std::min({m_cornerSize > 0.0f ? m_cornerSize / widest : 1.0f, fitting.x, fitting.y});

    // A shape that reaches its rectangle's sides needs a little room beyond them to smooth its edge in.
    const float margin = std::min(a_sprite.margin, 1.0f / scale);
    const auto lines = SliceLines(bounds, border, margin, Vec2(scale));
    const FieldEdge edge{.range = a_sprite.range * scale, .softness = a_sprite.softness * scale};
    for (const auto& layer : a_sprite.layers) {
        // Cuts the texture at the same places as the shape, with sprite units turned into texture
        // coordinates.
        const auto uvLines = SliceLines(layer.uv, border, margin, layer.uv.Size() / a_sprite.size);
        for (int cell = 0; cell < 9; ++cell) {
            const bool isCenter = cell == 4;
            if (isCenter && (!m_fillCenter || a_sprite.center == UISprite::Center::Empty)) continue;
            const bool solid = isCenter && a_sprite.center == UISprite::Center::Solid;
            a_mesh.push_back(UIQuad::FromRect(Cell(lines, cell / 3, cell % 3), GetColor() * layer.color,
                                              Cell(uvLines, cell / 3, cell % 3), solid ? FieldEdge{} : edge));
        }
    }
}

void Image::CutToFillAmount(UIMesh& a_mesh) const {
    const Rect bounds = GetRect().Bounds();
    const float amount = Clamp01(m_fillAmount);
    // The part to remove: at an amount of 0.25, a width of 200 loses 150, from the side opposite
    // the fill's start.
    const Vec2 cut = bounds.Size() * (1.0f - amount);
    const float turn = std::min(m_fillSweep, 360.0f) * amount;
    if (amount <= 0.0f) return a_mesh.clear();
    switch (m_fill) {
        case Fill::FromLeft: return ClipMesh(a_mesh, Edges{.right = cut.x}.Shrink(bounds));
        case Fill::FromRight: return ClipMesh(a_mesh, Edges{.left = cut.x}.Shrink(bounds));
        case Fill::FromBottom: return ClipMesh(a_mesh, Edges{.top = cut.y}.Shrink(bounds));
        case Fill::FromTop: return ClipMesh(a_mesh, Edges{.bottom = cut.y}.Shrink(bounds));
        case Fill::Clockwise: return KeepWedge(a_mesh, bounds.Center(), m_fillStartAngle, m_fillStartAngle + turn);
        // KeepWedge needs the smaller angle first, so this wedge ends at the start angle.
        case Fill::Anticlockwise: return KeepWedge(a_mesh, bounds.Center(), m_fillStartAngle - turn, m_fillStartAngle);
    }
}

void Image::ApplyGradient(UIMesh& a_mesh) const {
    const Rect bounds = GetRect().Bounds();
    for (UIQuad& quad : a_mesh) {
        for (UIVertex& corner : quad.corners) {
            const Vec2 share = (corner.position - bounds.Min()) / bounds.Size();
            // Heights count from the bottom, so they are turned round to give the full gradient
            // colour there and white, which changes nothing, at the top.
            const float along = m_gradientAxis == Axis::Horizontal ? share.x : 1.0f - share.y;
            corner.color = corner.color * Lerp(k_white, *m_gradient, along);
        }
    }
}
