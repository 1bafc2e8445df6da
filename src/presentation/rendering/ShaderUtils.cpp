/*
 * Holds stateless colour arithmetic for shaders and a setter for car paint.
 */
#include "presentation/rendering/ShaderUtils.h"

#include <algorithm>

Vec4 ShaderUtils::ToLinear(Color a_colour) {
    return ToLinear(a_colour, a_colour.a);
}

Vec4 ShaderUtils::ToLinear(Color a_colour, float a_alpha) {
    // A channel of 0.5 becomes 0.25; alpha is passed separately and is not squared.
    const Color squared = a_colour * a_colour;
    return {squared.r, squared.g, squared.b, a_alpha};
}

Color ShaderUtils::EnergyConserve(Color a_diffuse, Color a_specular) {
    // The strongest specular channel decides: (0.2, 0.5, 0.1) leaves half the diffuse colour, and
    // 1 or more leaves none.
    const float left = std::max(1.0f - std::max({a_specular.r, a_specular.g, a_specular.b}), 0.0f);
    return (a_diffuse * left).WithAlpha(a_diffuse.a);
}

void ShaderUtils::SetCarPaintGlossColour(Material& a_material, Color a_colour) {
    if (!a_material.HasProperty("_PaintDiffuseColorF0")) return;
    a_material.SetColor("_PaintDiffuseColorF0", a_colour);
    a_material.SetColor("_PaintDiffuseColorF90", (a_colour * 0.5f).WithAlpha(1.0f));
}
