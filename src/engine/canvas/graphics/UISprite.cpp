/*
 * Finds what an address stands for and wraps it as a UISprite. Load asks the atlas first, so a
 * shape hides a Sprite of the same address; otherwise the Sprite's texture and pixels go through
 * FromTexture, and its border is added after.
 */
#include "engine/canvas/graphics/UISprite.h"

#include "engine/canvas/graphics/Atlas.h"
#include "engine/render/textures/Sprite.h"

void UISprite::Layer::Describe(Fields<Layer>& a_fields) {
    a_fields.FIELD(uv).FIELD(color);
}

void UISprite::Describe(Fields<UISprite>& a_fields) {
    a_fields.FIELD(layers).FIELD(size).FIELD(border).FIELD(range).FIELD(softness).FIELD(margin).FIELD(center);
}

Asset<UISprite> UISprite::Load(const std::string& a_address) {
    const auto& shapes = Atlas::Current().sprites;
    if (const auto shape = shapes.find(a_address); shape != shapes.end()) {
        return std::make_shared<UISprite>(shape->second);
    }
    const auto picture = Assets::Require<Sprite>(a_address);
    auto sprite = FromTexture(picture->GetTexture(), picture->PixelRect());
    const Vec4 border = picture->Border();
    // The vector runs left, bottom, right, top, so y and w must cross over here.
    sprite->border = {.left = border.x, .top = border.w, .right = border.z, .bottom = border.y};
    return sprite;
}

Asset<UISprite> UISprite::FromTexture(Asset<Texture> a_texture, const Rect& a_pixels) {
    // At least 1 on each axis, so that a null texture or an empty one causes no division by zero
    // below.
    const Vec2 whole = a_texture ? glm::max(Vec2(a_texture->Size()), 1.0f) : Vec2(1.0f);
    auto sprite = std::make_shared<UISprite>();
    sprite->texture = std::move(a_texture);
    sprite->textureRect = a_pixels;
    // Pixels 32 to 64 of a picture 128 wide become uv 0.25 to 0.5.
    sprite->layers = {{Rect::FromCorners(a_pixels.Min() / whole, a_pixels.Max() / whole)}};
    sprite->size = a_pixels.Size();
    return sprite;
}
