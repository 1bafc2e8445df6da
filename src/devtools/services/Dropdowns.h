/*
 * Fills a dropdown with the names of an enum and reads back the selected text. Options follow the
 * order of EnumValues, so callers that cast an index to the enum need values counting up from 0.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/controls/Dropdown.h"
#include "engine/core/data/Enum.h"

namespace KelvoPlatform::Testing {

template <NamedEnum E>
void ListNamesOf(Dropdown& a_dropdown) {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
    a_dropdown.SetOptions(std::move(names));
}

/// Nothing while the list is empty.
inline std::optional<std::string> SelectedOption(const Dropdown& a_dropdown) {
    const int index = a_dropdown.Value();
    // An empty list with value 0 gives nothing, since 0 >= 0, and so does an index past the end.
    if (index < 0 || index >= std::ssize(a_dropdown.Options())) return std::nullopt;
    return a_dropdown.Options()[index];
}

}  // namespace KelvoPlatform::Testing
