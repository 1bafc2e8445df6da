/*
 * Puts sounds, animation and a press gate around the stock toggle, and lets two tab kinds switch a
 * panel or a canvas with the value. A change of value reaches OnToggle through the listener added
 * at creation, and the tabs override that method, do their own switching and then call the base
 * for the animation.
 */
#include "ui/controls/KelvoToggle.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/References.h"
#include "ui/controls/GestureController.h"

REGISTER_TYPE(KelvoToggle);
REGISTER_TYPE(KelvoTab);
REGISTER_TYPE(KelvoCanvasTab);

void KelvoToggle::Describe(Fields<KelvoToggle>& a_fields) {
    a_fields.Base<ToggleFeedback>().FIELD(m_customEvents).FIELD(m_toggleGroup);
}

void KelvoToggle::OnCreate() {
    SetUpAnimation();
    if (m_toggleGroup) SetGroup(m_toggleGroup.Get());
    // The assignment replaces the whole listener list, so it must come before OnToggle is added.
    OnValueChanged() = m_customEvents;
    OnValueChanged().Add(this, &KelvoToggle::OnToggle);
    // Called directly, so the animation and a tab's content match the starting value without the
    // custom listeners hearing of it.
    OnToggle(IsOn());
    ToggleFeedback::OnCreate();
}

void KelvoToggle::SetGroup(ToggleGroup* a_group) {
    Toggle::SetGroup(a_group);
    m_toggleGroup = Group();
}

void KelvoToggle::OnPointerClick(const PointerEvent& a_event) {
    if (!GestureController::CanPress(*this)) return;
    // Must come before the base handles the click, since the sound depends on the value the click
    // is about to change.
    PlayClickSound(IsOn());
    ToggleFeedback::OnPointerClick(a_event);
}

void KelvoToggle::OnSubmit() {
    if (!GestureController::IsOnClosingScreen(*this)) ToggleFeedback::OnSubmit();
}

void KelvoTab::Describe(Fields<KelvoTab>& a_fields) {
    a_fields.Base<KelvoToggle>().FIELD(m_panel).METHOD(Toggle);
}

void KelvoTab::OnToggle(bool a_state) {
    if (m_panel) m_panel->SetActive(a_state);
    KelvoToggle::OnToggle(a_state);
}

void KelvoCanvasTab::Describe(Fields<KelvoCanvasTab>& a_fields) {
    a_fields.Base<KelvoToggle>().FIELD(m_canvas);
}

void KelvoCanvasTab::OnToggle(bool a_state) {
    if (m_canvas) m_canvas->SetEnabled(a_state);
    KelvoToggle::OnToggle(a_state);
}
