/*
 * Stores a 32-digit identifier in a material as eight integers and reads it back, both ways taking
 * the property names from GroupProperty so that they agree.
 */
#include "presentation/rendering/MaterialExtensions.h"

#include <stdexcept>

namespace {

constexpr std::size_t k_groups = 8;
constexpr std::size_t k_groupDigits = 4;

PropertyId GroupProperty(std::string_view a_name, std::size_t a_group) {
    return Format("{0}_{1}", a_name, a_group + 1);
}

}  // namespace

bool MaterialExtensions::FloatAsBool(const Material& a_material, std::string_view a_paramName) {
    return a_material.GetFloat(a_paramName) != 0.0f;
}

void MaterialExtensions::SetGuid(Material& a_material, std::string_view a_name, std::string_view a_guid) {
    std::string digits(a_guid);
    std::erase(digits, '-');
    // Counts the leading hexadecimal digits; when there are no others, find_first_not_of gives
    // npos, which min cuts to the length. "12g4" counts 2 and is refused, while anything after the
    // 32nd digit is ignored.
    if (std::min(digits.find_first_not_of("0123456789abcdefABCDEF"), digits.size()) < k_groups * k_groupDigits) {
        throw std::invalid_argument(Format("\"{0}\" is not a GUID", a_guid));
    }
    for (std::size_t group = 0; group < k_groups; ++group) {
        a_material.SetInt(GroupProperty(a_name, group),
                          std::stoi(digits.substr(group * k_groupDigits, k_groupDigits), nullptr, 16));
    }
}

std::optional<std::string> MaterialExtensions::GetGuid(const Material& a_material, std::string_view a_name) {
    std::string digits;
    for (std::size_t group = 0; group < k_groups; ++group) {
        const PropertyId property = GroupProperty(a_name, group);
        if (!a_material.HasProperty(property)) return std::nullopt;
        // Padded to four digits, since 0xaf has to come back as 00af or the groups after it would
        // shift.
        digits += Format("{0:x4}", a_material.GetInt(property));
    }
    return digits;
}

void MaterialExtensions::ClearGuid(Material& a_material, std::string_view a_name) {
    SetGuid(a_material, a_name, EmptyGuid);
}
