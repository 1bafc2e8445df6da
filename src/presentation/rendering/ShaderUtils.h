#pragma once

#include "engine/render/shading/Material.h"

namespace ShaderUtils {

/// Squares red, green and blue, which is near enough.
Vec4 ToLinear(Color a_colour);
Vec4 ToLinear(Color a_colour, float a_alpha);
/// Takes from the diffuse colour what the specular one reflects.
Color EnergyConserve(Color a_diffuse, Color a_specular);
/// Leaves a material that is not car paint alone.
void SetCarPaintGlossColour(Material& a_material, Color a_colour);

}  // namespace ShaderUtils
