#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/render/textures/Texture.h"

/// A picture, or a part of one, to be shown flat.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Asset<Texture> a_texture, std::optional<Rect> a_rect = std::nullopt, Vec4 a_border = {})
        : m_texture(std::move(a_texture)), m_rect(a_rect), m_border(a_border) {}

    static void Describe(Fields<Sprite>& a_fields);
    /// ADDRESS.png (clamped, with mip maps), or the fields in ADDRESS.json, or both.
    static Asset<Sprite> Load(const std::string& a_address);

    const Asset<Texture>& GetTexture() const { return m_texture; }
    /// In the texture's pixels, from its lower left corner.
    Rect PixelRect() const;
    Rect UvRect() const;
    /// The fixed edges of a nine-slice in pixels: left, bottom, right, top.
    Vec4 Border() const { return m_border; }
    Vec2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    Asset<Texture> m_texture;
    std::optional<Rect> m_rect;  ///< default: the whole texture
    Vec4 m_border;
    Vec2 m_pivot{0.5f};  ///< as a share of the size
    float m_pixelsPerUnit = 100.0f;
};
