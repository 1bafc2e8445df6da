/*
 * Maps a value between two limits linearly onto the track; the fill ends at that share and the
 * handle is anchored to it as a point.
 */
#include "engine/canvas/controls/Slider.h"

REGISTER_TYPE(Slider);

void Slider::Describe(Fields<Slider>& a_fields) {
    a_fields.Base<TrackControl>().FIELD(m_fill).FIELD(m_minValue).FIELD(m_maxValue).FIELD(m_wholeNumbers);
}

void Slider::SetRange(float a_min, float a_max) {
    m_minValue = a_min;
    m_maxValue = a_max;
    SetValue(Value());
}

float Slider::Constrain(float a_value) const {
    // Rounding comes first, so a fractional limit still holds: with a maximum of 2.5, 2.6 rounds
    // to 3 and ends at 2.5.
    return Clamp(m_wholeNumbers ? std::nearbyint(a_value) : a_value, m_minValue, m_maxValue);
}

void Slider::ShowValue() {
    if (m_fill) Span(*m_fill, 0.0f, NormalizedValue());
    if (UIRect* handle = GetHandle()) Span(*handle, NormalizedValue(), NormalizedValue());
}

float Slider::KeyStep() const {
    const float step = (m_maxValue - m_minValue) / 20.0f;
    // Rounded up, because a range of 10 gives a step of 0.5, which Constrain could round straight
    // back to the old value.
    return m_wholeNumbers ? std::ceil(step) : step;
}

UIRect* Slider::Track() const {
    return m_fill && !GetHandle() ? m_fill->ParentRect() : TrackControl::Track();
}
