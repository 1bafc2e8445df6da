#pragma once

#include <array>
#include <optional>
#include <vector>

#include "assetgen/atlas/FieldSheet.h"
#include "assetgen/atlas/Outline.h"
#include "engine/canvas/graphics/UISprite.h"

/// One shape, in the coordinates of an SVG file: x to the right and y down from the upper left corner.
struct ShapeRecipe {
    static void Describe(Fields<ShapeRecipe>& a_fields);

    /// Negative inside.
    float Distance(Vec2 a_point) const;

    std::optional<Outline> path;
    std::optional<Vec3> circle;  ///< centre and radius
    std::optional<Rect> box;
    float radius = 0.0f;         ///< rounds a box's corners; makes any other shape that much fatter
    float stroke = 0.0f;         ///< when set, a line this wide with round ends is drawn instead of the inside
    bool cut = false;            ///< takes away from the layer's earlier shapes
    std::optional<Color> color;  ///< starts a new layer, which the following shapes join
};

/// assets/sprites/*.json map names to these.
struct SpriteRecipe {
    static void Describe(Fields<SpriteRecipe>& a_fields);

    /// The recipe must outlast the sheet.
    void Bake(FieldSheet& a_sheet, UISprite& a_sprite) const;

    Vec2 size{24.0f};
    float detail = 4.0f;  ///< atlas pixels to a unit
    Edges border;
    UISprite::Center center = UISprite::Center::Mixed;
    float softness = 0.0f;
    std::vector<ShapeRecipe> shapes;
};

template <>
struct Codec<Outline> {
    static void Read(const DataReader& a_reader, Outline& a_outline);
};
