/*
 * Builds the table of names and values for an enumeration from the text of its enumerators, then
 * searches it in either direction. The names are views into that text, so it must outlive the
 * EnumInfo; ENUM_WITH_NAMES passes a string literal, which does.
 */
#include "engine/core/data/Enum.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

namespace {

int ParseInitialiser(std::string_view a_text) {
    a_text = TrimSpaces(a_text);
    if (const auto shift = a_text.find("<<"); shift != std::string_view::npos) {
        // Both sides are parsed by this same function, so "1 << 4" gives 1 and 4, hence 16.
        return ParseInitialiser(a_text.substr(0, shift)) << ParseInitialiser(a_text.substr(shift + 2));
    }
    const auto value = a_text.starts_with("0x") ? ParseNumber<int>(a_text.substr(2), 16) : ParseNumber<int>(a_text);
    if (!value) throw std::logic_error("an enumerator's value must be a number or a shift: " + std::string(a_text));
    return *value;
}

}  // namespace

EnumInfo::EnumInfo(const std::type_info& a_type, std::string_view a_enumerators) : m_name(TypeName(a_type)) {
    // Starts one below zero so that a first enumerator without a value gets 0. "Reverse = -1,
    // Neutral, First" gives -1, 0 and 1.
    int value = -1;
    while (!TrimSpaces(a_enumerators).empty()) {
        const std::string_view enumerator = a_enumerators.substr(0, a_enumerators.find(','));
        // The last enumerator has no comma after it, so the step is held to what is left.
        a_enumerators.remove_prefix(std::min(enumerator.size() + 1, a_enumerators.size()));
        const auto equals = enumerator.find('=');
        value = equals == std::string_view::npos ? value + 1 : ParseInitialiser(enumerator.substr(equals + 1));
        m_members.push_back({TrimSpaces(enumerator.substr(0, equals)), value});
    }
}

std::string EnumInfo::NameOf(int a_value) const {
    // When two members share a value, the one declared first gives the name.
    const auto member = std::ranges::find(m_members, a_value, &Member::value);
    return member != m_members.end() ? std::string(member->name) : std::to_string(a_value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view a_name) const {
    const auto member = std::ranges::find(m_members, a_name, &Member::name);
    return member != m_members.end() ? std::optional(member->value) : std::nullopt;
}
