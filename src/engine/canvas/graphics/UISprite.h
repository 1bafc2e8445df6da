#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Geometry.h"
#include "engine/scene/Assets.h"

class Texture;

/// What an Image shows: a shape from the atlas, which is sharp at any size, or part of a picture.
/// Its address is the name of a recipe in assets/sprites ("rounded"), or else that of a Sprite.
class UISprite {
public:
    /// What lies within the border; where that is all one thing, it need not be looked up.
    NESTED_ENUM(Center, Mixed, Solid, Empty);

    /// One colour of a shape.
    struct Layer {
        static void Describe(Fields<Layer>& a_fields);

        Rect uv;
        Color color;
    };

    static void Describe(Fields<UISprite>& a_fields);
    static Asset<UISprite> Load(const std::string& a_address);
    /// The rectangle is in the picture's pixels.
    static Asset<UISprite> FromTexture(Asset<Texture> a_texture, const Rect& a_pixels);

    Asset<Texture> texture;  ///< null for a shape
    Rect textureRect;        ///< in the picture's pixels
    std::vector<Layer> layers;
    Vec2 size;              ///< in canvas units, as are the following
    Edges border;           ///< the part that a sliced image does not stretch
    float range = 0.0f;     ///< see FieldEdge
    float softness = 0.0f;  ///< see FieldEdge
    float margin = 0.0f;    ///< how far the field goes on beyond the size
    Center center = Center::Mixed;
};
