/*
 * Runs the same m_onClick listeners for a click and a submit, but only while IsUsable() holds.
 */
#include "engine/canvas/controls/Button.h"

REGISTER_TYPE(Button);

void Button::Describe(Fields<Button>& a_fields) {
    a_fields.Base<Control>().FIELD(m_onClick);
}

void Button::OnPointerClick(const PointerEvent& /*a_event*/) {
    if (IsUsable()) m_onClick();
}

void Button::OnSubmit() {
    if (IsUsable()) m_onClick();
}
