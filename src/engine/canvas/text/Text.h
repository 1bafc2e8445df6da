#pragma once

#include <string>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/TextLayout.h"

/// A label. The pointer passes through it unless it is made a raycast target.
class Text : public Graphic, public Measurable {
public:
    static void Describe(Fields<Text>& a_fields);

    Text();

    const std::string& GetText() const { return m_text; }
    virtual void SetText(std::string a_text);

    const Font& GetFont() const;
    void SetFont(Asset<Font> a_font);
    float FontSize() const { return m_fontSize; }
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment a_alignment) { Restyle(m_alignment, a_alignment); }
    bool Wraps() const { return m_wrap; }
    void SetWrap(bool a_wrap);
    void SetTruncate(bool a_truncate) { Restyle(m_truncate, a_truncate); }

    /// This label's settings for its own rectangle; change them to lay out another text in the same style.
    TextSettings Settings() const;
    const TextLayout& GetLayout();
    /// The width without wrapping, or the height at the present width.
    float Measure(Axis a_axis) override;

    void OnFieldsChanged() override;

protected:
    void FillMesh(UIMesh& a_mesh) override;

    /// Appends the characters in this label's font, with its shadow and outline.
    void AddCharacters(const TextLayout& a_layout, Color a_color, UIMesh& a_mesh) const;

private:
    template <class T>
    void Reflow(T& a_member, T a_value);

    std::string m_text;
    mutable Asset<Font> m_font;  ///< the default font, once it is needed, if none was given
    float m_fontSize = 20.0f;
    float m_minFontSize = 0.0f;  ///< when set, the text shrinks as far as this to fit its rectangle
    Alignment m_alignment = Alignment::MiddleCenter;
    bool m_wrap = true;
    bool m_truncate = false;
    float m_lineSpacing = 1.0f;
    float m_letterSpacing = 0.0f;  ///< a share of the font size
    float m_outlineWidth = 0.0f;   ///< canvas units, up to a tenth of the font size
    Color m_outlineColor = k_black;
    Vec2 m_shadowOffset;  ///< there is a shadow when this or its softness is set
    float m_shadowSoftness = 0.0f;
    Color m_shadowColor = k_black.WithAlpha(0.5f);

    TextLayout m_layout;
    std::string m_laidOutText;
    TextSettings m_laidOutWith;
};
