/*
 * Runs an on/off switch that may belong to a group. A click or submit ends in Set, which settles
 * the value with the group, updates the animator and then tells the listeners. Membership follows
 * the enabled state: enabling registers the switch and disabling removes it, while m_Group
 * remembers where to return.
 */
#include "ui/controls/ToggleSwitch.h"

#include "engine/scene/References.h"
#include "ui/controls/GestureController.h"
#include "ui/controls/ToggleSwitchGroup.h"

REGISTER_TYPE(ToggleSwitch);

void ToggleSwitch::Describe(Fields<ToggleSwitch>& a_fields) {
    a_fields.Base<ToggleFeedback>().FIELD(m_onValueChanged).FIELD(m_toggleSwitchGroup).FIELD(m_IsOn);
}

void ToggleSwitch::OnCreate() {
    SetUpAnimation();
    // Only notes the group; OnEnable does the registering.
    m_Group = m_toggleSwitchGroup;
    m_onValueChanged.Add(this, &ToggleSwitch::OnToggle);
    OnToggle(m_IsOn);
    ToggleFeedback::OnCreate();
}

void ToggleSwitch::OnStart() {
    ToggleFeedback::OnStart();
    // Gives the listeners the starting value, which OnCreate passed to OnToggle alone.
    m_onValueChanged(m_IsOn);
}

void ToggleSwitch::OnEnable() {
    ToggleFeedback::OnEnable();
    SetToggleGroup(Group(), false);
    SetAnimation();
}

void ToggleSwitch::OnDisable() {
    // The false keeps m_Group, so the next OnEnable finds the group again.
    SetToggleGroup(nullptr, false);
    ToggleFeedback::OnDisable();
}

void ToggleSwitch::Set(bool a_value, bool a_sendCallback) {
    m_IsOn = a_value;
    if (m_Group && IsActiveAndEnabled()) {
        // The value is stored before this test, so the group already counts it. Switching off the
        // only switch that is on leaves none, and it goes back on unless the group allows that.
        // When this one goes on, the others can go off because the group already sees one on.
        if (!m_Group->AnyTogglesOn() && !m_Group->AllowSwitchOff()) m_IsOn = true;
        if (m_IsOn) m_Group->NotifyToggleOn(this);
    }
    SetAnimation();
    if (a_sendCallback) m_onValueChanged(m_IsOn);
}

void ToggleSwitch::SetGroup(ToggleSwitchGroup* a_group) {
    SetToggleGroup(a_group, true);
    SetAnimation();
    m_toggleSwitchGroup = m_Group;
}

void ToggleSwitch::SetToggleGroup(ToggleSwitchGroup* a_newGroup, bool a_setMemberValue) {
    ToggleSwitchGroup* oldGroup = Group();
    if (oldGroup) oldGroup->UnregisterToggle(*this);
    if (a_setMemberValue) m_Group = a_newGroup;
    if (!a_newGroup || !IsActiveAndEnabled()) return;
    a_newGroup->RegisterToggle(*this);
    // OnEnable passes the group already held, so coming back does not switch the others off; only
    // a change of group does.
    if (a_newGroup != oldGroup && m_IsOn) a_newGroup->NotifyToggleOn(this);
}

void ToggleSwitch::AddValueChangedListener(const Callback<bool>& a_listener, bool a_callListener) {
    m_onValueChanged.Add(a_listener);
    if (a_callListener) a_listener(m_IsOn);
}

void ToggleSwitch::SetAnimation() const {
    if (m_animManager) m_animManager->SetBool("IsOn", m_IsOn);
    Animate(State::Normal, m_IsOn);
}

void ToggleSwitch::OnPointerClick(const PointerEvent& /*a_event*/) {
    if (!GestureController::CanPress(*this)) return;
    // Reads the value before the flip, so a click that turns the switch on gets the click sound.
    PlayClickSound(m_IsOn);
    InternalToggle();
}

void ToggleSwitch::OnSubmit() {
    if (!GestureController::IsOnClosingScreen(*this)) InternalToggle();
}

void ToggleSwitch::InternalToggle() {
    if (IsUsable()) Set(!m_IsOn);
}
