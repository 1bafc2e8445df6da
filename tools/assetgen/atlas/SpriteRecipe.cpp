/*
 * Reads sprite recipes and turns their shapes into distance fields. Bake groups the shapes into
 * layers by colour and queues one field for each layer; the sheet later calls back through
 * LayerDistance to ShapeRecipe::Distance for its pixels. Recipes measure in units with y down, the
 * sheet in pixels with y up, and Bake's closure converts between them.
 */
#include "assetgen/atlas/SpriteRecipe.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

constexpr float k_rangeInPixels = 16.0f;

// The box is shrunk by the radius, measured, and grown again, which rounds its corners. For a box
// 10 wide around the origin with radius 2, the point (8, 0) gives 5 - 2 = 3.
float BoxDistance(Vec2 a_point, const Rect& a_box, float a_radius) {
    const Vec2 beyond = glm::abs(a_point - a_box.Center()) - a_box.Size() / 2.0f + a_radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - a_radius;
}

// Order matters: a cut removes from what came before it, and later shapes can fill the hole again.
// A cut that comes first removes nothing.
float LayerDistance(std::span<const ShapeRecipe> a_shapes, Vec2 a_point) {
    float distance = std::numeric_limits<float>::max();
    for (const ShapeRecipe& shape : a_shapes) {
        distance =
            shape.cut ? std::max(distance, -shape.Distance(a_point)) : std::min(distance, shape.Distance(a_point));
    }
    return distance;
}

}  // namespace

void Codec<Outline>::Read(const DataReader& a_reader, Outline& a_outline) {
    const std::string& data = a_reader.String();
    try {
        a_outline = Outline::FromPathData(data);
    } catch (const DataError& error) {
        a_reader.Fail(error.what());
    }
}

void ShapeRecipe::Describe(Fields<ShapeRecipe>& a_fields) {
    a_fields.FIELD(path).FIELD(circle).FIELD(box).FIELD(radius).FIELD(stroke).FIELD(cut).FIELD(color);
    a_fields.AfterRead([](const ShapeRecipe& a_shape) {
        if (a_shape.path.has_value() + a_shape.circle.has_value() + a_shape.box.has_value() != 1) {
            throw DataError("a shape is one path, circle or box");
        }
    });
}

float ShapeRecipe::Distance(Vec2 a_point) const {
    // A stroke measures from the edge on both sides: with a stroke of 2, a point 3 inside gives 3
    // - 1 = 2, which is outside the line.
    const auto stroked = [this](float a_inside) { return stroke > 0.0f ? std::abs(a_inside) - stroke / 2 : a_inside; };
    // BoxDistance has already used the radius, so it is not subtracted again here.
    if (box) return stroked(BoxDistance(a_point, *box, radius));
    if (circle) return stroked(glm::distance(a_point, Vec2(*circle)) - circle->z) - radius;
    // A stroked path stays open, while a filled one is closed first.
    return stroked(stroke > 0.0f ? path->DistanceToLines(a_point) : path->SignedDistance(a_point)) - radius;
}

void SpriteRecipe::Describe(Fields<SpriteRecipe>& a_fields) {
    a_fields.FIELD(size).FIELD(detail).FIELD(border).FIELD(center).FIELD(softness).FIELD(shapes);
    a_fields.AfterRead([](const SpriteRecipe& a_recipe) {
        const Vec2 pixels = a_recipe.size * a_recipe.detail;
        if (pixels.x < 1.0f || pixels.y < 1.0f || pixels != glm::round(pixels)) {
            throw DataError("size times detail must be whole pixels");
        }
    });
}

void SpriteRecipe::Bake(FieldSheet& a_sheet, UISprite& a_sprite) const {
    a_sprite.size = size;
    a_sprite.border = border;
    // The gutter without its last pixel, in units: 2 / 4 = 0.5 at a detail of 4.
    a_sprite.margin = (FieldSheet::k_gutter - 1) / detail;
    a_sprite.center = center;
    a_sprite.softness = softness;
    a_sprite.range = std::max(k_rangeInPixels / detail, softness);
    // The sheet keeps pointers to the layers' uv, so the vector must not reallocate. There are at
    // most as many layers as shapes.
    a_sprite.layers.reserve(shapes.size());

    // The first shape opens a layer even without a colour, and is then white.
    for (auto first = shapes.begin(); first != shapes.end();) {
        const auto end =
            std::find_if(first + 1, shapes.end(), [](const ShapeRecipe& a_shape) { return a_shape.color; });
        const auto distance = [this, layer = std::span(first, end)](Vec2 a_pixel) {
            return LayerDistance(layer, {a_pixel.x / detail, size.y - a_pixel.y / detail}) * detail;
        };
        a_sprite.layers.push_back({.color = first->color.value_or(k_white)});
        a_sheet.Add(size * detail, a_sprite.range * detail, distance, a_sprite.layers.back().uv);
        first = end;
    }
}
