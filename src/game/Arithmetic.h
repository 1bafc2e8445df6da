#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

/// For counters and balances, whose stored values may be anything.
constexpr int SaturatingAdd(std::int64_t a_left, std::int64_t a_right) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a_left + a_right, Limits::min(), Limits::max()));
}

/// The hash of an ASCII text that picks a new player's difficulty and seeds an event's layout.
constexpr std::int32_t TextHash(std::string_view a_text) {
    std::uint32_t sums[] = {5381, 5381};
    for (std::size_t i = 0; i < a_text.size() && a_text[i] != '\0'; ++i) {
        sums[i % 2] = sums[i % 2] * 33 ^ static_cast<std::uint8_t>(a_text[i]);
    }
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941u);
}
