/*
 * Paints the road and its run-off with functions that map a texture coordinate to a colour, using
 * the recipe's palette and periodic noise. MakeRoadTextures runs each painter over a whole
 * picture, while RoadColor asks the same functions for a single point, so geometry can match the
 * textures. The painters keep no state, and some build on others: Puddle falls back to Asphalt and
 * Kerb to Shoulder.
 */
#include "assetgen/world/RoadTextures.h"

#include <cmath>
#include <utility>

#include <glm/gtc/noise.hpp>

#include "assetgen/picture/Picture.h"

// The road mesh starts its texture afresh in each segment, so nothing here has large features along the road.
namespace {

using Painter = Color (*)(const SceneryRecipe&, Vec2);

/// About -1..1, repeating with the texture.
float Grain(Vec2 a_uv, float a_across, float a_along) {
    // The noise repeats after as many cells as the texture holds, so both counts must be whole
    // numbers or a seam shows. Unequal counts stretch the grain: 22 across and 1 along gives
    // streaks that follow the road.
    const Vec2 cells(a_across, a_along);
    return glm::perlin(a_uv * cells, cells);
}

float FromMiddle(Vec2 a_uv) {
    return std::abs(a_uv.x - 0.5f);
}

Color Asphalt(const SceneryRecipe& a_recipe, Vec2 a_uv) {
    const float across = FromMiddle(a_uv);
    // Two darker wheel tracks, strongest at u = 0.3 and 0.7 and gone 0.16 to either side.
    const float wear = 1.0f - glm::smoothstep(0.0f, 0.16f, std::abs(across - 0.2f));
    const float shade = 1.0f - 0.06f * wear + 0.03f * Grain(a_uv, 22, 1) + 0.04f * Grain(a_uv, 48, 48);
    const Color road = Shaded(a_recipe.ColorOf("asphalt"), shade);
    if (across > 0.445f && across < 0.475f) return a_recipe.ColorOf("line");
    // The dash covers v from 0.31 to 0.69, clear of both ends, so it stays whole where the texture
    // repeats.
    const bool dash = across < 0.011f && std::abs(glm::fract(a_uv.y) - 0.5f) < 0.19f;
    return dash ? Lerp(road, a_recipe.ColorOf("line"), 0.7f) : road;
}

Color Dirt(const SceneryRecipe& a_recipe, Vec2 a_uv) {
    const float across = FromMiddle(a_uv) + 0.02f * Grain(a_uv, 5, 3);
    const float rut = 1.0f - glm::smoothstep(0.05f, 0.09f, std::abs(across - 0.19f));
    const float edge = glm::smoothstep(0.41f, 0.45f, across);
    const float pebble = Grain(a_uv, 30, 30) > 0.55f ? 0.14f : 0.0f;
    return Shaded(a_recipe.ColorOf("dirt"), 1.0f - 0.1f * rut - 0.12f * edge + 0.07f * Grain(a_uv, 26, 2) + pebble);
}

/// Rows of round-topped setts.
Color Bumps(const SceneryRecipe& a_recipe, Vec2 a_uv) {
    // Odd rows are shifted by half a sett. The number of rows is even, so the alternation carries
    // on across the repeat along the road.
    const float row = std::floor(a_uv.y * 8.0f);
    const Vec2 grid(a_uv.x * 6.0f + 0.5f * std::fmod(row, 2.0f), a_uv.y * 8.0f);
    const Vec2 within = glm::fract(grid) * 2.0f - 1.0f;
    // Grows from 0 at a sett's middle towards its sides, and above 0.62 the point is in the dark
    // joint. Halfway along the row, 0.9 of the way to the side gives 0.53, still stone, and 0.95
    // gives 0.74, already joint.
    const float outward = std::pow(within.x, 6.0f) + std::pow(within.y, 4.0f);
    // Derived from column and row alone, so all points of one sett get the same tone.
    const float tone = 0.11f * std::sin(std::floor(grid.x) * 12.9f + row * 78.2f);
    return Shaded(a_recipe.ColorOf("setts"), outward > 0.62f ? 0.52f : 1.0f + tone - 0.3f * outward + 0.08f * within.y);
}

Color Puddle(const SceneryRecipe& a_recipe, Vec2 a_uv) {
    // Without the noise the depth is 0.41 in the middle of the road and reaches 0 at 0.09 from
    // either edge. Negative depths are darkened asphalt.
    const float depth = 0.41f - FromMiddle(a_uv) + 0.13f * Grain(a_uv, 3, 2);
    if (depth < 0.0f) return Shaded(Asphalt(a_recipe, a_uv), 0.78f);
    const Color water = Lerp(a_recipe.ColorOf("shallows"), a_recipe.ColorOf("deep"), 0.2f + depth * 1.6f);
    // Foam marks the water's rim, and also the thin winding lines where the noise passes through
    // zero.
    const bool glint = depth < 0.02f || std::abs(Grain(a_uv, 4, 5)) < 0.025f;
    return Lerp(water, a_recipe.ColorOf("foam"), glint ? 0.5f : 0.0f).WithAlpha(1.0f);
}

/// On the run-off, u runs from the road's edge to the rim.
Color Shoulder(const SceneryRecipe& a_recipe, Vec2 a_uv) {
    const Color gravel = Shaded(a_recipe.ColorOf("shoulder"), 1.0f + 0.08f * Grain(a_uv, 12, 36));
    // The alpha is either 1 or 0, which gives the gravel a ragged outer edge around u = 0.42.
    return gravel.WithAlpha(a_uv.x < 0.42f + 0.2f * Grain(a_uv, 2, 5) ? 1.0f : 0.0f);
}

Color Kerb(const SceneryRecipe& a_recipe, Vec2 a_uv) {
    // Shifting u by 0.2 moves the gravel's ragged edge out to about 0.62, leaving room for the
    // kerb in front of it.
    if (a_uv.x > 0.4f) return Shoulder(a_recipe, a_uv - Vec2(0.2f, 0.0f));
    // Each colour takes a quarter of the texture's length, so the stripes still alternate where it
    // repeats.
    const Color stripe = a_recipe.ColorOf(glm::fract(a_uv.y * 2.0f) < 0.5f ? "kerb" : "white");
    return Shaded(stripe, a_uv.x > 0.34f ? 0.8f : 1.0f);
}

}  // namespace

Outputs MakeRoadTextures(const std::string& a_biome, const SceneryRecipe& a_recipe) {
    const std::pair<const char*, Painter> painters[] = {
        {"Asphalt", Asphalt},         {"Dirt", Dirt},        {"Bumps", Bumps}, {"Puddle", Puddle},
        {"RunOffStraight", Shoulder}, {"RunOffCorner", Kerb}};
    Outputs outputs;
    for (const auto& [name, painter] : painters) {
        const Picture picture = Picture::Paint(512, 512, [&](Vec2 a_uv) { return painter(a_recipe, a_uv); });
        outputs["textures/road/" + a_biome + name + ".png"] = picture.Shrunk(2).ToPng();
    }
    return outputs;
}

Color RoadColor(RoadSurfaceType a_surface, const SceneryRecipe& a_recipe, Vec2 a_uv) {
    if (a_surface == RoadSurfaceType::Dirt) return Dirt(a_recipe, a_uv);
    if (a_surface == RoadSurfaceType::TrackBumps) return Bumps(a_recipe, a_uv);
    // Surfaces not named here, such as WaterCrossing, are painted as asphalt.
    return a_surface == RoadSurfaceType::Puddle ? Puddle(a_recipe, a_uv) : Asphalt(a_recipe, a_uv);
}
