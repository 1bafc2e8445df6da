#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Geometry.h"
#include "engine/scene/Assets.h"

class Texture;

/// What an Image shows: a shape from the atlas, which is sharp at any size, or part of a picture.
/// Its address is the name of a recipe in assets/sprites ("rounded"), or else the address of a picture.
class Sprite {
public:
    /// One colour of a shape.
    struct Layer {
        Rect uv;
        Color color;
    };

    static Asset<Sprite> Load(const std::string& a_address);
    /// The rectangle is in the picture's pixels.
    static Asset<Sprite> FromTexture(Asset<Texture> a_texture, const Rect& a_pixels);

    Asset<Texture> texture;  ///< null for a shape
    Rect textureRect;        ///< in the picture's pixels
    std::vector<Layer> layers;
    Vec2 size;                 ///< in canvas units, as are the following
    Edges border;              ///< the part that a sliced image does not stretch
    float range = 0.0f;        ///< see FieldEdge
    float softness = 0.0f;     ///< see FieldEdge
    bool solidCenter = false;  ///< all within the border is covered
};
