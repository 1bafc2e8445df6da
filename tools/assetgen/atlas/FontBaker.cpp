/*
 * Turns the bytes of a font file into glyph measurements, kerning pairs and distance fields.
 * BakeFont opens the face with FreeType and loads its characters unscaled; BakeGlyph then measures
 * the loaded glyph and queues its traced outline on the sheet. Kerning comes last, because it
 * compares HarfBuzz's advances for pairs with the glyph advances stored before. Lengths in the
 * Font are in ems.
 */
#include "assetgen/atlas/FontBaker.h"

#include <memory>
#include <string>

#include <ft2build.h>
#include <hb-ft.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "assetgen/atlas/Outline.h"

namespace {

constexpr float k_pixelsPerEm = 48.0f;
constexpr int k_spread = 7;  ///< pixels of field on each side of an edge
constexpr float k_smallestKerning = 0.008f;

// Calls the library's own release function when it goes out of scope, also when an exception is
// thrown.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* a_object) { Free(a_object); })>;

std::u32string CharacterRange(char32_t a_first, char32_t a_last) {
    std::u32string codes;
    for (char32_t code = a_first; code <= a_last; ++code) codes += code;
    return codes;
}

Vec2 ToVec2(const FT_Vector* a_point) {
    return {a_point->x, a_point->y};
}

/// In the font's units.
Outline Trace(FT_Outline& a_glyph) {
    using Point = const FT_Vector*;
    // The comma expressions return 0, since FreeType takes any other value as an error and stops.
    // The shift and delta fields stay zero, so points arrive unchanged.
    const FT_Outline_Funcs steps{
        .move_to = [](Point a_to, void* a_out) { return static_cast<Outline*>(a_out)->MoveTo(ToVec2(a_to)), 0; },
        .line_to = [](Point a_to, void* a_out) { return static_cast<Outline*>(a_out)->LineTo(ToVec2(a_to)), 0; },
        .conic_to =
            [](Point a_control, Point a_to, void* a_out) {
                return static_cast<Outline*>(a_out)->QuadraticTo(ToVec2(a_control), ToVec2(a_to)), 0;
            },
        .cubic_to =
            [](Point a_first, Point a_second, Point a_to, void* a_out) {
                return static_cast<Outline*>(a_out)->CubicTo(ToVec2(a_first), ToVec2(a_second), ToVec2(a_to)), 0;
            }};
    Outline outline;
    FT_Outline_Decompose(&a_glyph, &steps, &outline);
    return outline;
}

void BakeGlyph(FT_Face a_face, FieldSheet& a_sheet, Font::Glyph& a_glyph) {
    FT_GlyphSlotRec& slot = *a_face->glyph;
    a_glyph.advance = float(slot.advance.x) / a_face->units_per_EM;
    // A space has an advance but no outline, so it gets no bounds and no cell.
    if (slot.outline.n_points == 0) return;

    FT_BBox box;
    FT_Outline_Get_CBox(&slot.outline, &box);
    const float pixelsPerUnit = k_pixelsPerEm / a_face->units_per_EM;
    // Rounding outwards gives whole pixels, and the spread leaves room for the field to fade. With
    // 1000 units to the em, an xMin of 50 is 2.4 pixels, rounded to 2 and moved to -5; an xMax of
    // 600 is 28.8, rounded to 29 and moved to 36.
    const Vec2 min = glm::floor(Vec2(box.xMin, box.yMin) * pixelsPerUnit) - float(k_spread);
    const Vec2 max = glm::ceil(Vec2(box.xMax, box.yMax) * pixelsPerUnit) + float(k_spread);
    a_glyph.bounds = Rect::FromCorners(min / k_pixelsPerEm, max / k_pixelsPerEm);
    // The closure owns its outline, because the next FT_Load_Glyph overwrites the slot long before
    // Pack asks for distances.
    const auto distance = [=, outline = Trace(slot.outline)](Vec2 a_pixel) {
        return outline.SignedDistance((min + a_pixel) / pixelsPerUnit) * pixelsPerUnit;
    };
    a_sheet.Add(max - min, 2.0f * k_spread, distance, a_glyph.uv);
}

void MeasureKerning(FT_Face a_face, Font& a_font) {
    const Owned<hb_face_t, hb_face_destroy> face(hb_ft_face_create_referenced(a_face));
    // A new HarfBuzz font is scaled to the face's units per em, so its advances divide by that as
    // FreeType's do.
    const Owned<hb_font_t, hb_font_destroy> font(hb_font_create(face.get()));
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // A ligature would merge the pair into one glyph and leave nothing to compare.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    const std::u32string codes = CharacterRange(U' ', U'~');
    for (const char32_t left : codes) {
        for (const char32_t right : codes) {
            const std::uint32_t pair[] = {left, right};
            // Resetting also clears the script and direction, so they are set again for the next
            // pair.
            hb_buffer_reset(buffer.get());
            hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
            hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
            hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
            hb_shape(font.get(), buffer.get(), &noLigatures, 1);
            unsigned count = 0;
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
            if (count != 2) continue;
            // What the pair adds to the left glyph's own advance: 550 units in the pair against
            // 600 alone, at 1000 to the em, gives -0.05. A difference of 5 units is below the
            // threshold and is dropped.
            const float kerning = float(positions[0].x_advance) / a_face->units_per_EM - a_font.GlyphOf(left).advance;
            if (std::abs(kerning) >= k_smallestKerning) a_font.kerning[{left, right}] = kerning;
        }
    }
}

}  // namespace

void BakeFont(std::string_view a_fileBytes, FieldSheet& a_sheet, Font& a_font) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary)) throw DataError("FreeType did not start");
    // Declared before the face, so it is released after it.
    const Owned<FT_LibraryRec_, FT_Done_FreeType> library(rawLibrary);
    FT_Face rawFace = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(a_fileBytes.data());
    // FreeType reads from these bytes without copying them, so they must outlive the face.
    if (FT_New_Memory_Face(rawLibrary, bytes, std::ssize(a_fileBytes), 0, &rawFace)) throw DataError("not a font file");
    const Owned<FT_FaceRec_, FT_Done_Face> face(rawFace);

    a_font.ascent = float(face->ascender) / face->units_per_EM;
    // FreeType gives a descender below the baseline as a negative number; it is stored as a
    // positive one.
    a_font.descent = -float(face->descender) / face->units_per_EM;
    a_font.range = 2.0f * k_spread / k_pixelsPerEm;
    for (const char32_t code : CharacterRange(U' ', U'~') + CharacterRange(U'\u00A0', U'ÿ') + U"ŒœŠšŽžŁł–—‘’“”•…€™−") {
        // Index 0 means that the font lacks the character, which then gets no entry.
        const FT_UInt index = FT_Get_Char_Index(rawFace, code);
        if (index != 0 && !FT_Load_Glyph(rawFace, index, FT_LOAD_NO_SCALE))
            BakeGlyph(rawFace, a_sheet, a_font.glyphs[code]);
    }
    MeasureKerning(rawFace, a_font);
}
