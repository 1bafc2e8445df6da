#include "ui/controls/GatedControls.h"

#include "ui/controls/GestureController.h"

REGISTER_TYPE(KelvoDropdown);
REGISTER_TYPE(KelvoInputField);

void KelvoDropdown::OnPointerClick(const PointerEvent& a_event) {
    if (GestureController::CanPress(*this)) Dropdown::OnPointerClick(a_event);
}

void KelvoInputField::OnPointerClick(const PointerEvent& a_event) {
    if (GestureController::CanPress(*this)) InputField::OnPointerClick(a_event);
}
