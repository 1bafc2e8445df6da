/*
 * Paints the icon point by point from formulas and registers it as a generated picture. IconColor
 * asks Feather for a colour first and falls back to Backdrop, darkened where a shifted copy of the
 * feather would lie. Its alpha is either 0 or 1, so edges can only be softened by shrinking the
 * larger painting.
 */
#include <cmath>
#include <optional>

#include "assetgen/mesh/Shape.h"
#include "assetgen/picture/Picture.h"
#include "assetgen/pipeline/Generator.h"

// A feather over a bend in the road. Points run from -1 to 1, with y up.
namespace {

std::optional<Color> Feather(Vec2 a_point) {
    const float along = glm::dot(a_point, Vec2(0.68f, 0.73f));
    const float across = glm::dot(a_point, Vec2(0.73f, -0.68f)) - 0.17f * along * along + 0.1f;
    const float share = InverseLerp(-0.58f, 0.98f, along);
    const float fromQuill = std::abs(across);
    if (along > -0.92f && along < 0.7f && fromQuill < 0.016f * (1.3f - along)) {
        return share > 0.0f ? Rgb(0xFF8324) : k_white;
    }
    // The sine swells the outline from nothing at share 0 and back to nothing at 1. There it can
    // round to just below zero, whose power is NaN and slips through the comparison, so share 1 is
    // turned away separately.
    if (fromQuill >= 0.33f * std::pow(std::sin(k_pi * std::pow(share, 0.9f)), 0.7f) || share >= 1.0f)
        return std::nullopt;
    const float barb = along - fromQuill * 1.1f + (across > 0.0f ? 0.16f : 0.0f);
    if (barb > -0.45f && barb < 0.4f && glm::fract(barb * 2.6f) < (fromQuill - 0.11f) * 1.3f) return std::nullopt;
    return across > 0.0f ? Rgb(0xFFE3A8) : k_white;
}

Color Backdrop(Vec2 a_point) {
    const Vec2 fromCentre = a_point - Vec2(1.05f, -1.05f);
    const float offRoad = std::abs(glm::length(fromCentre) - 1.42f);
    if (offRoad < 0.5f) return Rgb(0x39405A);
    if (offRoad > 0.66f) return Lerp(Rgb(0x58B043), Rgb(0x9CD253), 0.5f + 0.5f * a_point.y);
    return glm::fract(std::atan2(fromCentre.y, fromCentre.x) * 3.2f) < 0.5f ? Rgb(0xE8433A) : Rgb(0xF6F3EA);
}

Color IconColor(Vec2 a_share) {
    const Vec2 point = (a_share - 0.5f) * Vec2(2.0f, -2.0f);
    // A square with rounded corners: 0.56 of straight side plus a radius of 0.4 reaches 0.96 from
    // the centre.
    const bool onTile = glm::length(glm::max(glm::abs(point) - 0.56f, 0.0f)) < 0.4f;
    const float shade = Feather(point - Vec2(0.04f, -0.06f)) ? 0.65f : 1.0f;
    return Feather(point).value_or(Shaded(Backdrop(point), shade)).WithAlpha(onTile ? 1.0f : 0.0f);
}

void PlanIcon(Plan& a_plan) {
    a_plan.Add("icon", {},
               [] { return Outputs{{"pictures/Icon.png", Picture::Paint(1024, 1024, IconColor).Shrunk(4).ToPng()}}; });
}

}  // namespace

REGISTER_GENERATOR(PlanIcon, "tools/assetgen/icon", "tools/assetgen/picture");
