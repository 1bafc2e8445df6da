#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/data/Json.h"
#include "foundation/utilities/StringExtensions.h"

/// An event's parameters, or a user's properties, in the order they were added.
using TextParameters = std::vector<std::pair<std::string, std::string>>;
/// The same with values of any kind; null is an absent value.
using ObjectParameters = Json::Object;

inline bool HasParameter(const TextParameters& a_parameters, std::string_view a_key) {
    return std::ranges::find(a_parameters, a_key, &TextParameters::value_type::first) != a_parameters.end();
}

ObjectParameters ToObjectParameters(const TextParameters& a_parameters);
/// An absent value gives empty text.
TextParameters ToTextParameters(const ObjectParameters& a_parameters);

/// The number or bool that a parameter's text spells, with or without spaces around it and a plus sign.
template <class T>
std::optional<T> ParseAttribute(std::string_view a_text) {
    a_text = TrimSpaces(a_text);
    if constexpr (std::same_as<T, bool>) {
        const std::string word = StringExtensions::ToUpper(a_text);
        return word == "TRUE" || word == "FALSE" ? std::optional(word == "TRUE") : std::nullopt;
    } else {
        if (a_text.starts_with('+') && !a_text.starts_with("+-")) a_text.remove_prefix(1);
        return ParseNumber<T>(a_text);
    }
}
