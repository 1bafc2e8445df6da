/*
 * Lays out a label's text and turns it into glyph quads. A change that affects the text's size
 * goes through Reflow and OnFieldsChanged, which mark the mesh and the layout. When the mesh is
 * filled, GetLayout supplies the cached layout or a new one, and AddCharacters draws it in passes
 * for shadow, outline and face. Measure lays the text out afresh and leaves the cache alone.
 */
#include "engine/canvas/text/Text.h"

#include "engine/canvas/text/Font.h"

REGISTER_TYPE(Text);

namespace {

/// Canvas units left around a glyph's edge for smoothing it.
constexpr float k_smoothingMargin = 1.5f;

/// The quad covers no more of the glyph's field than its edge needs, which halves the pixels to fill.
UIQuad GlyphQuad(const Font::Glyph& a_glyph, Vec2 a_cursor, float a_fontSize, Color a_color, FieldEdge a_edge) {
    const Vec2 size = a_glyph.bounds.Size() * a_fontSize;
    const Vec2 min = a_cursor + a_glyph.bounds.Min() * a_fontSize;
    // What can be cut from each side. A range of 8 without blur or growth leaves 8 / 2 - 1.5 = 2.5
    // units; blur and growth use that up, and at 0 the whole quad is drawn.
    const float spare = std::max((a_edge.range - a_edge.softness) / 2 - a_edge.grow - k_smoothingMargin, 0.0f);
    // The uv loses the same fraction as the quad, or the glyph would be scaled.
    const Vec2 uvSpare = a_glyph.uv.Size() * spare / size;
    return UIQuad::FromRect(Rect::FromCorners(min + spare, min + size - spare), a_color,
                            Rect::FromCorners(a_glyph.uv.Min() + uvSpare, a_glyph.uv.Max() - uvSpare), a_edge);
}

// Allows some excess: half a unit of width, and a quarter of the font size in height, which is 5
// units at size 20.
bool Fits(const TextLayout& a_layout, const Rect& a_bounds) {
    return a_layout.size.x <= a_bounds.width + 0.5f && a_layout.size.y <= a_bounds.height + 0.25f * a_layout.fontSize;
}

}  // namespace

void Text::Describe(Fields<Text>& a_fields) {
    a_fields.Base<Graphic>().FIELD(m_text).FIELD(m_font).FIELD(m_fontSize).FIELD(m_minFontSize).FIELD(m_alignment);
    a_fields.FIELD(m_wrap).FIELD(m_truncate).FIELD(m_lineSpacing).FIELD(m_letterSpacing);
    a_fields.FIELD(m_outlineWidth).FIELD(m_outlineColor);
    a_fields.FIELD(m_shadowOffset).FIELD(m_shadowSoftness).FIELD(m_shadowColor).METHOD(SetText);
}

Text::Text() {
    SetRaycastTarget(false);
}

// For members that change the text's size. Setting an equal value does nothing, so callers may set
// the same text repeatedly without causing a new layout.
template <class T>
void Text::Reflow(T& a_member, T a_value) {
    if (a_member == a_value) return;
    a_member = std::move(a_value);
    OnFieldsChanged();
}

void Text::SetText(std::string a_text) {
    Reflow(m_text, std::move(a_text));
}

const Font& Text::GetFont() const {
    // The default is loaded at first use, which is why a const method may fill the member.
    if (!m_font) m_font = Assets::Require<Font>(Font::k_default);
    return *m_font;
}

void Text::SetFont(Asset<Font> a_font) {
    Reflow(m_font, std::move(a_font));
}

void Text::SetWrap(bool a_wrap) {
    Reflow(m_wrap, a_wrap);
}

TextSettings Text::Settings() const {
    return {&GetFont(), m_fontSize, m_alignment,   GetRect().Bounds(),
            m_wrap,     m_truncate, m_lineSpacing, m_letterSpacing};
}

const TextLayout& Text::GetLayout() {
    TextSettings settings = Settings();
    if (settings == m_laidOutWith && m_text == m_laidOutText) return m_layout;
    // Stored before the loop below lowers the font size; otherwise the comparison above would fail
    // at the next call and the text would be laid out again each time.
    m_laidOutWith = settings;
    m_laidOutText = m_text;
    if (m_minFontSize > 0.0f) {
        // Text that is cut off could seem to fit, so the search for a size runs on the full text.
        settings.truncate = false;
        while (settings.fontSize > m_minFontSize && !Fits(LayOutText(m_text, settings), settings.bounds)) {
            // Steps of 5 percent: 20, 19, 18.05 and so on. The max lands exactly on the smallest
            // size, which ends the loop even if the text still does not fit.
            settings.fontSize = std::max(settings.fontSize * 0.95f, m_minFontSize);
        }
        settings.truncate = m_truncate;
    }
    m_layout = LayOutText(m_text, settings);
    return m_layout;
}

float Text::Measure(Axis a_axis) {
    // An empty label takes no room, not even the height of a line.
    if (m_text.empty()) return 0.0f;
    TextSettings settings = Settings();
    // Wrapping depends on the present width, so it must not influence the width that is asked for.
    settings.wrap = m_wrap && a_axis == Axis::Vertical;
    settings.truncate = false;
    return LayOutText(m_text, settings).size[IndexOf(a_axis)];
}

void Text::OnFieldsChanged() {
    SetMeshDirty();
    // An inactive or disabled label does not trigger a layout, but its mesh is marked all the
    // same.
    if (IsActiveAndEnabled()) SetLayoutDirty();
}

void Text::FillMesh(UIMesh& a_mesh) {
    AddCharacters(GetLayout(), GetColor(), a_mesh);
}

void Text::AddCharacters(const TextLayout& a_layout, Color a_color, UIMesh& a_mesh) const {
    if (a_layout.fontSize <= 0.0f) return;
    const Font& font = GetFont();
    const float range = font.range * a_layout.fontSize;
    const auto addPass = [&](Vec2 a_offset, Color a_passColor, float a_grow, float a_softness) {
        // Whatever reached beyond the field would end in the quad's straight edge.
        const float grow = std::min(a_grow, range * 0.35f);
        // The blur gets only what the growth leaves. At a range of 10, an outline of 5 is cut to
        // 3.5 and the softness to at most 9.5 - 7 = 2.5.
        const FieldEdge edge{range, grow, std::min(a_softness, range * 0.95f - 2 * grow)};
        for (const auto& character : a_layout.characters) {
            const Font::Glyph& glyph = font.GlyphOf(character.code);
            // Spaces and control characters draw nothing. Empty bounds must be skipped too,
            // because GlyphQuad divides by the glyph's size.
            if (character.code <= U' ' || glyph.bounds.IsEmpty()) continue;
            a_mesh.push_back(GlyphQuad(glyph, character.cursor + a_offset, a_layout.fontSize, a_passColor, edge));
        }
    };
    // White with the label's alpha: multiplying by it fades shadow and outline along with the text
    // but does not tint them.
    const Color opacity = k_white.WithAlpha(a_color.a);
    if (m_shadowOffset != Vec2() || m_shadowSoftness > 0.0f) {
        // Grown by the outline's width, so the shadow matches the outlined letters.
        addPass(m_shadowOffset, m_shadowColor * opacity, m_outlineWidth, m_shadowSoftness);
    }
    if (m_outlineWidth > 0.0f) addPass({}, m_outlineColor * opacity, m_outlineWidth, 0.0f);
    // The face comes last, after whole passes for the others, so that no letter's outline covers
    // its neighbour's face.
    addPass({}, a_color, 0.0f, 0.0f);
}
