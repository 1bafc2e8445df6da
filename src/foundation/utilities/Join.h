#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "engine/core/Format.h"

/// A value as Format writes it; "" for a missing one.
template <class T>
std::string TextOf(const T& a_value) {
    return ToText(a_value);
}

template <class T>
std::string TextOf(const std::optional<T>& a_value) {
    return a_value ? TextOf(*a_value) : "";
}

/// The items' texts with the separator, a character or a text, between them.
template <std::ranges::range Items>
std::string Join(const Items& a_items, const FormatArgument& a_separator = "") {
    const std::string separator = ToText(a_separator);
    std::string text;
    bool first = true;
    for (const auto& item : a_items) {
        if (!std::exchange(first, false)) text += separator;
        text += TextOf(item);
    }
    return text;
}
