#include "engine/core/math/Color.h"

#include <cstdint>

#include "engine/core/Format.h"

std::optional<Color> Color::FromHex(std::string_view a_text) {
    const bool hasAlpha = a_text.size() == 9;
    if (!a_text.starts_with('#') || (a_text.size() != 7 && !hasAlpha)) return std::nullopt;
    const auto digits = ParseNumber<std::uint32_t>(a_text.substr(1), 16);
    if (!digits) return std::nullopt;
    const std::uint32_t rgba = hasAlpha ? *digits : *digits << 8 | 0xFF;
    const auto channel = [rgba](int a_shift) { return static_cast<float>(rgba >> a_shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
