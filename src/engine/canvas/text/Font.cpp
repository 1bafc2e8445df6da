/*
 * Fetches fonts from the current atlas, answers lookups of glyphs and kerning, and converts a font
 * to and from JSON. Read insists on a question mark, because GlyphOf falls back to it; Write emits
 * rows with their cells in the order that Read expects.
 */
#include "engine/canvas/text/Font.h"

#include "engine/canvas/graphics/Atlas.h"

// An unknown name throws DataError rather than giving a null font.
Asset<Font> Font::Load(const std::string& a_address) {
    const auto& fonts = Atlas::Current().fonts;
    const auto font = fonts.find(a_address);
    if (font == fonts.end()) throw DataError("fonts.json has no font named " + a_address);
    return std::make_shared<Font>(font->second);
}

const Font::Glyph& Font::GlyphOf(char32_t a_code) const {
    const auto glyph = glyphs.find(a_code);
    // The fallback uses at(), which would throw for a font filled in by hand without a question
    // mark.
    return glyph != glyphs.end() ? glyph->second : glyphs.at(U'?');
}

// The order of the pair counts, so A before V is a different entry from V before A. A pair without
// an entry needs no correction.
float Font::Kerning(char32_t a_left, char32_t a_right) const {
    const auto pair = kerning.find({a_left, a_right});
    return pair != kerning.end() ? pair->second : 0.0f;
}

// The tables are rows of numbers, because they are long and no person reads them.
void Codec<Font>::Read(const DataReader& a_reader, Font& a_value) {
    a_reader.Member("ascent").ReadInto(a_value.ascent);
    a_reader.Member("descent").ReadInto(a_value.descent);
    a_reader.Member("range").ReadInto(a_value.range);
    const DataReader glyphs = a_reader.Member("glyphs");
    for (const DataReader& row : glyphs.Items()) {
        const auto cells = row.Items(4, 4);
        // A row holds the code, the advance, the bounds and the uv. A code that occurs twice keeps
        // its later row.
        a_value.glyphs[cells[0].Read<std::uint32_t>()] = {cells[1].Float(), cells[2].Read<Rect>(),
                                                          cells[3].Read<Rect>()};
    }
    if (!a_value.glyphs.contains(U'?')) glyphs.Fail("there is no question mark");
    const DataReader kerning = a_reader.Member("kerning");
    for (const DataReader& row : kerning.Items()) {
        const auto cells = row.Items(3, 3);
        // A row holds the left code, the right code and the amount.
        a_value.kerning[{cells[0].Read<std::uint32_t>(), cells[1].Read<std::uint32_t>()}] = cells[2].Float();
    }
}

// The cells must keep the order that Read uses, as they carry no names. The maps are sorted, so
// equal fonts give the same rows in the same order.
Json Codec<Font>::Write(const Font& a_value) {
    Json::Array glyphs;
    for (const auto& [code, glyph] : a_value.glyphs) {
        glyphs.emplace_back(Json::Array{code, glyph.advance, ToJson(glyph.bounds), ToJson(glyph.uv)});
    }
    Json::Array kerning;
    for (const auto& [pair, amount] : a_value.kerning)
        kerning.emplace_back(Json::Array{pair.first, pair.second, amount});
    return Json::Object{{"ascent", a_value.ascent},
                        {"descent", a_value.descent},
                        {"range", a_value.range},
                        {"glyphs", std::move(glyphs)},
                        {"kerning", std::move(kerning)}};
}
