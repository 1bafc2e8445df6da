/*
 * Places the fill image by its anchors: ShowDelta stores a range and two values, and UpdateBar
 * turns them into fractions across the parent. Each update applies them again, so a change to
 * m_lerp shows without another ShowDelta.
 */
#include "ui/displays/FillBar.h"

#include "engine/canvas/UIRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/References.h"

REGISTER_TYPE(FillBar);

void FillBar::Describe(Fields<FillBar>& a_fields) {
    a_fields.Base<Component>()
        .FIELD(m_fill)
        .FIELD(m_min)
        .FIELD(m_max)
        .FIELD(m_fillStart)
        .FIELD(m_fillMax)
        .FIELD(m_lerp);
}

void FillBar::ShowDelta(float a_min, float a_max, float a_fillStart, float a_fillEnd) {
    m_min = a_min;
    m_max = a_max;
    m_fillStart = a_fillStart;
    m_fillMax = a_fillEnd;
    UpdateBar();
}

Color FillBar::GetColor() const {
    return m_fill ? m_fill->GetColor() : k_white;
}

void FillBar::SetColor(Color a_color) const {
    if (m_fill) m_fill->SetColor(a_color);
}

void FillBar::UpdateBar() const {
    if (!m_fill) return;
    const float start = InverseLerp(m_min, m_max, m_fillStart);
    // In a range of 0 to 100, values of 20 and 60 with m_lerp at 0.5 anchor the image from 0.2 to
    // 0.4.
    m_fill->GetRect().SetAnchors({start, 0.0f}, {Lerp(start, InverseLerp(m_min, m_max, m_fillMax), m_lerp), 1.0f});
}
