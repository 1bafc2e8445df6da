/*
 * Draws a sprite as one quad in its object's space, tinted through the vertex colours. LocalRect
 * gives both the quad and the bounds their extent; it needs a sprite, so its callers check for one
 * first.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/scene/Transform.h"

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& a_fields) {
    a_fields.Base<Renderer>().FIELD(m_sprite).FIELD(m_color);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!m_sprite || m_color.a <= 0.0f) return {};
    const Rect rect = LocalRect();
    return Bounds{{rect.Min(), 0.0f}, {rect.Max(), 0.0f}}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::OnCreate() {
    if (!SharedMaterial()) SetSharedMaterial(Assets::Load<Material>("materials/Sprite"));
}

void SpriteRenderer::AddItems(const Camera&, DrawItem a_item, DrawList& a_list) {
    if (!m_sprite) return;
    // One share, from 0 to 1 on each axis, picks the same corner in the rectangle and in the
    // texture.
    const auto corner = [this, rect = LocalRect(), uv = m_sprite->UvRect()](Vec2 a_share) {
        return Vertex{{rect.Min() + rect.Size() * a_share, 0.0f}, -k_forward, m_color, uv.Min() + uv.Size() * a_share};
    };
    m_building.Clear();
    m_building.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    m_quad.Update(m_building);
    a_item.localToWorld = GetTransform().LocalToWorld();
    a_item.texture = m_sprite->GetTexture().get();
    AddSubmeshes(m_quad, a_item, a_list);
}

Rect SpriteRenderer::LocalRect() const {
    // A sprite of 200 by 100 pixels at 100 pixels per unit is 2 by 1; with its pivot at (0.5, 0)
    // it spans (-1, 0) to (1, 1).
    const Vec2 size = m_sprite->PixelRect().Size() / m_sprite->PixelsPerUnit();
    return Rect::FromCorners(-size * m_sprite->Pivot(), size * (1.0f - m_sprite->Pivot()));
}
