#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data/Json.h"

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
