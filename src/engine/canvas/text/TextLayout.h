#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/canvas/Geometry.h"

class Font;

struct TextSettings {
    const Font* font = nullptr;
    float fontSize = 20.0f;
    Alignment alignment = Alignment::UpperLeft;
    Rect bounds;
    bool wrap = true;            ///< break lines at the bounds' width
    bool truncate = false;       ///< leave out the lines that reach below the bounds, but never the first
    float lineSpacing = 1.0f;    ///< times the font's own
    float letterSpacing = 0.0f;  ///< a share of the font size

    bool operator==(const TextSettings&) const = default;
};

/// Where each character of a text goes.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        std::size_t offset = 0;  ///< bytes into the text
        Vec2 cursor;             ///< its left end on the baseline
        float width = 0.0f;
    };
    struct Line {
        std::size_t firstCharacter = 0;
        std::size_t offset = 0;  ///< bytes into the text
        Rect bounds;             ///< without the spaces at its end
    };

    std::vector<Character> characters;  ///< spaces and line feeds too
    std::vector<Line> lines;            ///< at least one
    Vec2 size;
    float fontSize = 0.0f;
};

/// The text is UTF-8.
TextLayout LayOutText(std::string_view a_text, const TextSettings& a_settings);
