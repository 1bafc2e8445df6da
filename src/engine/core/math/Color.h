#pragma once

#include <optional>
#include <string_view>

/// Red, green, blue and opacity, nominally 0 to 1, as they look on screen (sRGB).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view a_text);

    constexpr Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }

    constexpr Color operator+(Color a_other) const {
        return {r + a_other.r, g + a_other.g, b + a_other.b, a + a_other.a};
    }
    constexpr Color operator-(Color a_other) const {
        return {r - a_other.r, g - a_other.g, b - a_other.b, a - a_other.a};
    }
    constexpr Color operator*(Color a_other) const {
        return {r * a_other.r, g * a_other.g, b * a_other.b, a * a_other.a};
    }
    constexpr Color operator*(float a_factor) const { return {r * a_factor, g * a_factor, b * a_factor, a * a_factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color k_white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color k_black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color k_clear{0.0f, 0.0f, 0.0f, 0.0f};
