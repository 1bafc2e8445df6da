/*
 * Converts event parameters between text values and JSON values, keeping one entry for each entry
 * of the input, in the same order. A key that occurs twice therefore stays twice.
 */
#include "analytics/EventParameters.h"

#include "engine/core/Format.h"

namespace {

std::string TextOf(const Json& a_value) {
    if (a_value.IsNull()) return {};
    // Strings and bools are matched before the fallback to Dump, so text goes out just as it is
    // stored.
    if (const std::string* text = a_value.AsString()) return *text;
    if (const auto flag = a_value.AsBool()) return ToText(*flag);
    return a_value.Dump();
}

}  // namespace

ObjectParameters ToObjectParameters(const TextParameters& a_parameters) {
    ObjectParameters objects;
    for (const auto& [key, value] : a_parameters) objects.push_back({key, value});
    return objects;
}

TextParameters ToTextParameters(const ObjectParameters& a_parameters) {
    TextParameters texts;
    for (const auto& [key, value] : a_parameters) texts.emplace_back(key, TextOf(value));
    return texts;
}
