#pragma once

#include <utility>

#include "engine/render/renderers/Renderer.h"
#include "engine/render/textures/Sprite.h"

/// A sprite in its object's xy plane, seen from both sides. Without a material it uses "materials/Sprite".
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& a_fields);

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> a_sprite) { m_sprite = std::move(a_sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }

    Bounds WorldBounds() const override;

private:
    void OnCreate() override;
    void AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) override;
    Rect LocalRect() const;

    Asset<Sprite> m_sprite;
    Color m_color;

    Mesh m_quad;
    Geometry m_building;  ///< this frame's, until it is found to differ
};
