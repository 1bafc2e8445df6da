#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/scene/Assets.h"

/// One typeface in the atlas. Its address is its name in assets/fonts.json. Lengths are shares of the font size.
class Font {
public:
    static constexpr const char* k_default = "Body";

    struct Glyph {
        float advance = 0.0f;
        Rect bounds;  ///< from the cursor, with half the range to spare on every side
        Rect uv;
    };

    static Asset<Font> Load(const std::string& a_address);

    /// A question mark stands in for what the font lacks.
    const Glyph& GlyphOf(char32_t a_code) const;
    float Kerning(char32_t a_left, char32_t a_right) const;

    float ascent = 0.0f;
    float descent = 0.0f;
    float range = 0.0f;  ///< see FieldEdge
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

DECLARE_CODEC(Font);
