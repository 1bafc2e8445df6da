/*
 * Sizes and places the handle so that its travel is whatever its length leaves free: size 0.2 at
 * value 0.5 spans 0.4 to 0.6.
 */
#include "engine/canvas/controls/Scrollbar.h"

REGISTER_TYPE(Scrollbar);

void Scrollbar::Describe(Fields<Scrollbar>& a_fields) {
    a_fields.Base<TrackControl>().FIELD(m_size);
}

void Scrollbar::SetSize(float a_size) {
    m_size = Clamp01(a_size);
    ShowValue();
}

void Scrollbar::ShowValue() {
    const float start = Value() * (1.0f - m_size);
    if (UIRect* handle = GetHandle()) Span(*handle, start, start + m_size);
}
