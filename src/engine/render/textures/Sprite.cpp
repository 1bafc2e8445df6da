/*
 * Reads a sprite from an optional JSON file and its picture, and gives its rectangle in pixels or
 * as a share of the texture.
 */
#include "engine/render/textures/Sprite.h"

void Sprite::Describe(Fields<Sprite>& a_fields) {
    a_fields.FIELD(m_texture).FIELD(m_rect).FIELD(m_border).FIELD(m_pivot).FIELD(m_pixelsPerUnit);
    a_fields.AfterRead([](const Sprite& a_sprite) {
        // Written as a negation so that NaN is refused too.
        if (!(a_sprite.m_pixelsPerUnit > 0.0f)) throw DataError("m_pixelsPerUnit must be positive");
    });
}

Asset<Sprite> Sprite::Load(const std::string& a_address) {
    auto sprite = std::make_shared<Sprite>();
    if (const std::string file = a_address + ".json"; Assets::FindFile(file)) {
        const Json json = Assets::ReadJson(file);
        DataReader(json, file).ReadInto(*sprite);
    }
    // A texture named in the JSON wins; otherwise the picture at the sprite's own address is used.
    if (!sprite->m_texture) sprite->m_texture = Texture::Read(a_address, {.mipMaps = true});
    return sprite;
}

Rect Sprite::PixelRect() const {
    return m_rect.value_or(Rect::FromCorners({}, m_texture ? m_texture->Size() : IVec2()));
}

Rect Sprite::UvRect() const {
    if (!m_rect || !m_texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const Vec2 size = m_texture->Size();
    // In a texture 256 wide, pixels 64 to 128 become 0.25 to 0.5.
    return Rect::FromCorners(m_rect->Min() / size, m_rect->Max() / size);
}
