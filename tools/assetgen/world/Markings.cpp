/*
 * Builds flat quads for the stretch behind the road's start and for a chequered band across the
 * road. Both span the width that the course gives and take their colours from the recipe's
 * palette. The grid is laid straight in the plane y = 0, while the band is made of ribbons from
 * the course. What is painted on top is raised by k_paintLift, so that it does not lie in one
 * plane with the road and flicker.
 */
#include "assetgen/world/Markings.h"

#include "assetgen/world/RoadTextures.h"

namespace {

constexpr Vec3 k_paintLift{0.0f, 0.012f, 0.0f};

// a_from must be the smaller corner in both coordinates. The corner order then turns the face
// towards +y; swapping a single coordinate would turn it over.
Shape Slab(Vec2 a_from, Vec2 a_to, Color a_color) {
    Shape slab;
    slab.AddQuad(Raised(a_from, 0.0f), {a_from.x, 0.0f, a_to.y}, Raised(a_to, 0.0f), {a_to.x, 0.0f, a_from.y}, a_color);
    return slab;
}

}  // namespace

Shape PaveGrid(const Course& a_course, const SceneryRecipe& a_recipe) {
    constexpr int k_strips = 200;  // fine enough to continue the lines of the road's texture
    constexpr float k_back = -Course::k_leadIn;
    const float half = a_course.halfWidth;
    const float rim = half + a_course.runOffWidth;

    Shape grid = Slab({half, k_back}, {rim, 0.0f}, a_recipe.ColorOf("paving")).Mirror();
    for (int i = 0; i < k_strips; ++i) {
        const float from = static_cast<float>(i) / k_strips;
        const float to = static_cast<float>(i + 1) / k_strips;
        // Each strip takes one sample at its middle and at v = 0, so the pattern is carried
        // straight back without change along the road.
        const Color color = RoadColor(a_course.At(0.0f).surface, a_recipe, {0.5f * (from + to), 0.0f});
        grid.Add(Slab({Lerp(-half, half, from), k_back}, {Lerp(-half, half, to), 0.0f}, color));
    }

    const Color white = a_recipe.ColorOf("white");
    const Shape bracket =
        Slab({0.0f, -0.12f}, {0.64f, 0.0f}, white).Add(Slab({0.64f, -0.7f}, {0.76f, 0.0f}, white)).Mirror();
    // The slots alternate sides and lie 2.5 m apart: x = 1.1, -1.1, 1.1, -1.1 at z = -3, -5.5, -8,
    // -10.5.
    for (int slot = 0; slot < 4; ++slot) {
        grid.Add(bracket,
                 Vec3(slot % 2 == 0 ? 1.1f : -1.1f, 0.0f, -3.0f - 2.5f * static_cast<float>(slot)) + k_paintLift);
    }
    return grid;
}

Shape PaintChequers(const Course& a_course, const SceneryRecipe& a_recipe, float a_along) {
    // A whole number of columns is needed to fill the road from rim to rim, so the squares' width
    // is then adjusted to differ slightly from k_spacing.
    const int columns = RoundToInt(2.0f * a_course.halfWidth / Course::k_spacing);
    const float width = 2.0f * a_course.halfWidth / static_cast<float>(columns);
    Shape band;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float from = a_along + Course::k_spacing * static_cast<float>(row + 2);
            const float left = width * static_cast<float>(column) - a_course.halfWidth;
            const Color color = a_recipe.ColorOf((row + column) % 2 == 0 ? "white" : "black");
            band.Add(a_course.Ribbon(from, from + Course::k_spacing, left, left + width, color), k_paintLift);
        }
    }
    return band;
}
