#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/shading/Material.h"

/// An identifier is kept in a material as the integers NAME_1 to NAME_8, four hexadecimal digits to each.
namespace MaterialExtensions {

inline constexpr std::string_view EmptyGuid = "00000000000000000000000000000000";

bool FloatAsBool(const Material& a_material, std::string_view a_paramName);
/// Hyphens are ignored. Throws std::invalid_argument, with nothing written, unless it starts with 32 digits.
void SetGuid(Material& a_material, std::string_view a_name, std::string_view a_guid);
/// In lower case and without hyphens; nothing when a part is missing.
std::optional<std::string> GetGuid(const Material& a_material, std::string_view a_name);
void ClearGuid(Material& a_material, std::string_view a_name);

}  // namespace MaterialExtensions
