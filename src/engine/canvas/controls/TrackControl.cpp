/*
 * Turns presses, drags and directional moves into a value, and the value back into anchors. Input
 * passes through SetValue, where the derived class constrains and shows the value before listeners
 * hear of it. Direction is handled here alone, so derived classes work with shares counted from
 * the track's start.
 */
#include "engine/canvas/controls/TrackControl.h"

void TrackControl::Describe(Fields<TrackControl>& a_fields) {
    a_fields.Base<Control>().FIELD(m_value).FIELD(m_direction).FIELD(m_handle).FIELD(m_onValueChanged).METHOD(SetValue);
}

void TrackControl::SetValue(float a_value) {
    const float before = m_value;
    SetValueWithoutNotify(a_value);
    // Compared after constraining, so dragging on past the end of the track does not notify again.
    if (m_value != before) m_onValueChanged(m_value);
}

void TrackControl::SetValueWithoutNotify(float a_value) {
    // NaN leaves the value as it was; it would fail the comparisons that clamping relies on.
    if (!std::isnan(a_value)) m_value = Constrain(a_value);
    ShowValue();
}

void TrackControl::OnPointerDown(const PointerEvent& a_event) {
    Control::OnPointerDown(a_event);
    const bool onHandle = m_handle && m_handle->ContainsScreenPoint(a_event.position);
    // Keeping the offset stops a held handle from jumping to centre itself on the pointer. A press
    // elsewhere clears it, and the handle moves there at once.
    m_grabOffset = onHandle ? a_event.position - m_handle->ScreenBounds().Center() : Vec2();
    if (!onHandle) TrackControl::OnDrag(a_event);
}

void TrackControl::OnDrag(const PointerEvent& a_event) {
    const UIRect* track = Track();
    const auto point = track && IsUsable() ? track->ScreenToLocal(a_event.position - m_grabOffset) : std::nullopt;
    if (!point) return;
    const int i = IndexOf(GetAxis());
    // On a track from -50 to 50, a point at 25 gives a share of 0.75, or 0.25 once reversed.
    const float share = InverseLerp(track->Bounds().Min()[i], track->Bounds().Max()[i], (*point)[i]);
    SetValue(ValueAt(IsReversed() ? 1.0f - share : share));
}

void TrackControl::OnMove(Vec2 a_direction) {
    const float along = a_direction[IndexOf(GetAxis())];
    // Moves across the track are left to the base class.
    if (along == 0.0f || !IsUsable()) return Control::OnMove(a_direction);
    SetValue(m_value + KeyStep() * (IsReversed() ? -along : along));
}

void TrackControl::OnFieldsChanged() {
    Control::OnFieldsChanged();
    // Edited fields may have left the value outside its limits; it is fitted and shown again
    // without notifying.
    SetValueWithoutNotify(m_value);
}

void TrackControl::OnEnable() {
    Control::OnEnable();
    SetValueWithoutNotify(m_value);
}

UIRect* TrackControl::Track() const {
    return m_handle ? m_handle->ParentRect() : nullptr;
}

void TrackControl::Span(UIRect& a_rect, float a_from, float a_to) const {
    const int i = IndexOf(GetAxis());
    Vec2 min = a_rect.AnchorMin();
    Vec2 max = a_rect.AnchorMax();
    // Reversing mirrors the span and swaps its ends, so min stays below max: 0.4 to 0.7 becomes
    // 0.3 to 0.6.
    min[i] = IsReversed() ? 1.0f - a_to : a_from;
    max[i] = IsReversed() ? 1.0f - a_from : a_to;
    a_rect.SetAnchors(min, max);
}
