#pragma once

#include <cstdint>

#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"

/// A colour as pixels and vertices hold it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color a_color)
        : r(ToByte(a_color.r)), g(ToByte(a_color.g)), b(ToByte(a_color.b)), a(ToByte(a_color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    /// Each byte stands for an equal share of 0..1.
    static constexpr std::uint8_t ToByte(float a_value) {
        return a_value > 0.0f ? static_cast<std::uint8_t>(std::min(a_value * 256.0f, 255.0f)) : 0;
    }
};
