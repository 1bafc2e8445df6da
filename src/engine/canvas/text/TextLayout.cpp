/*
 * Turns UTF-8 text into positioned characters and lines inside a rectangle. Shape decodes the text
 * and sets its characters side by side in one unbroken row, BreakLines cuts that row by index
 * without moving anything, and LayOutText drops lines that do not fit, aligns the rest and shifts
 * their cursors into place. The y axis points up, so later lines have smaller y. The settings must
 * name a font.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Utf8.h"

namespace {

using Character = TextLayout::Character;

/// A rectangle that was sized to its text must not wrap it over a rounding error.
constexpr float k_slack = 0.01f;

bool IsBlank(const Character& a_character) {
    return a_character.code <= U' ';
}

/// All on one line that starts at 0.
std::vector<Character> Shape(std::string_view a_text, const TextSettings& a_settings) {
    const Font& font = *a_settings.font;
    std::vector<Character> characters;
    float x = 0.0f;
    for (std::size_t offset = 0; offset < a_text.size();) {
        const auto [code, length] = Utf8::DecodeFirst(a_text.substr(offset));
        if (!characters.empty()) {
            // Both are shares of the font size and go between two characters, so the first one
            // stays at 0.
            x += (font.Kerning(characters.back().code, code) + a_settings.letterSpacing) * a_settings.fontSize;
        }
        const float width = code < U' ' ? 0.0f : font.GlyphOf(code).advance * a_settings.fontSize;
        characters.push_back({code, offset, {x, 0.0f}, width});
        x += width;
        offset += length;
    }
    return characters;
}

float RightOf(const Character& a_character) {
    return a_character.cursor.x + a_character.width;
}

/// How many of the characters go on the first line. A word that is too long for a line is broken.
std::size_t FirstLineLength(std::span<const Character> a_rest, const TextSettings& a_settings) {
    std::size_t lastWordStart = 0;
    for (std::size_t i = 0; i < a_rest.size(); ++i) {
        if (a_rest[i].code == U'\n') return i + 1;
        // The first character is taken however narrow the bounds are, so BreakLines moves on with
        // each call.
        if (i == 0 || IsBlank(a_rest[i])) continue;
        if (IsBlank(a_rest[i - 1]) || a_rest[i - 1].code == U'-') lastWordStart = i;
        // Measured from the line's own first character, as the cursors still run on from earlier
        // lines. Blanks were skipped above, so they may hang over the edge. With characters 1 wide
        // and bounds 3.5 wide, "ab cd" overflows at "c" (4 > 3.51), and the line takes the 3
        // characters before that word.
        if (a_settings.wrap && RightOf(a_rest[i]) - a_rest[0].cursor.x > a_settings.bounds.width + k_slack) {
            return lastWordStart > 0 ? lastWordStart : i;
        }
    }
    return a_rest.size();
}

std::vector<TextLayout::Line> BreakLines(std::span<const Character> a_characters, std::size_t a_textSize,
                                         const TextSettings& a_settings) {
    std::vector<TextLayout::Line> lines;
    for (std::size_t first = 0; first < a_characters.size();) {
        lines.push_back({first, a_characters[first].offset});
        first += FirstLineLength(a_characters.subspan(first), a_settings);
    }
    // An empty text still gets one line, and a closing line feed opens an empty one: "a\n" gives
    // lines that start at characters 0 and 2.
    if (lines.empty() || a_characters.back().code == U'\n') lines.push_back({a_characters.size(), a_textSize});
    return lines;
}

float VisibleWidth(std::span<const Character> a_line) {
    const auto last = std::find_if_not(a_line.rbegin(), a_line.rend(), IsBlank);
    return last != a_line.rend() ? RightOf(*last) - a_line.front().cursor.x : 0.0f;
}

}  // namespace

TextLayout LayOutText(std::string_view a_text, const TextSettings& a_settings) {
    const Font& font = *a_settings.font;
    const Rect& bounds = a_settings.bounds;
    TextLayout layout{.characters = Shape(a_text, a_settings), .fontSize = a_settings.fontSize};
    auto& lines = layout.lines = BreakLines(layout.characters, a_text.size(), a_settings);

    const float lineHeight = (font.ascent + font.descent) * a_settings.fontSize;
    const float lineStep = lineHeight * a_settings.lineSpacing;
    const auto height = [&] { return lineHeight + lineStep * (lines.size() - 1); };
    while (a_settings.truncate && lines.size() > 1 && height() > bounds.height + k_slack) {
        layout.characters.resize(lines.back().firstCharacter);
        lines.pop_back();
    }
    layout.size.y = height();

    const Vec2 alignment = PointOf(a_settings.alignment);
    // An alignment.y of 0 puts the last line's bottom at bounds.y, and 1 puts the first line's top
    // at the upper edge.
    float top = bounds.y + layout.size.y + (bounds.height - layout.size.y) * alignment.y;
    for (std::size_t i = 0; i < lines.size(); ++i, top -= lineStep) {
        const std::size_t end = i + 1 < lines.size() ? lines[i + 1].firstCharacter : layout.characters.size();
        const auto line = std::span(layout.characters).first(end).subspan(lines[i].firstCharacter);
        const float width = VisibleWidth(line);
        lines[i].bounds = {bounds.x + (bounds.width - width) * alignment.x, top - lineHeight, width, lineHeight};
        layout.size.x = std::max(layout.size.x, width);

        // Shape left this cursor wherever the row had got to; taking it off makes the line begin
        // at its aligned x.
        const float start = line.empty() ? 0.0f : line.front().cursor.x;
        const Vec2 shift(lines[i].bounds.x - start, top - font.ascent * a_settings.fontSize);
        for (Character& character : line) character.cursor += shift;
    }
    return layout;
}
