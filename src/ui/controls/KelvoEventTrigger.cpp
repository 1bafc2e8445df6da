#include "ui/controls/KelvoEventTrigger.h"

#include "ui/controls/GestureController.h"

REGISTER_TYPE(KelvoEventTrigger);

void KelvoEventTrigger::UIAdvancedBlock::Describe(Fields<UIAdvancedBlock>& a_fields) {
    a_fields.FIELD(m_allowMultitouch);
}

void KelvoEventTrigger::Describe(Fields<KelvoEventTrigger>& a_fields) {
    a_fields.Base<EventTrigger>().FIELD(m_advanced);
}

bool KelvoEventTrigger::PassesGate() const {
    return GestureController::CanPress(*this, 0.0f, m_advanced.m_allowMultitouch);
}

void KelvoEventTrigger::OnPointerDown(const PointerEvent& a_event) {
    if (PassesGate()) EventTrigger::OnPointerDown(a_event);
}

void KelvoEventTrigger::OnPointerClick(const PointerEvent& a_event) {
    if (PassesGate()) EventTrigger::OnPointerClick(a_event);
}

void KelvoEventTrigger::OnPotentialDrag(const PointerEvent& a_event) {
    if (PassesGate()) EventTrigger::OnPotentialDrag(a_event);
}

void KelvoEventTrigger::OnBeginDrag(const PointerEvent& a_event) {
    if (PassesGate()) EventTrigger::OnBeginDrag(a_event);
}

void KelvoEventTrigger::OnSelect() {
    if (PassesGate()) EventTrigger::OnSelect();
}

void KelvoEventTrigger::OnSubmit() {
    if (PassesGate()) EventTrigger::OnSubmit();
}
