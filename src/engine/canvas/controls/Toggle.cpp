/*
 * Switches a value on and off and keeps the toggles of a group exclusive. Changes by click, submit
 * or code meet in Set, which consults the group and switches the others off through their own Set.
 * A toggle is listed in its group only while enabled, so a disabled one neither counts as active
 * nor is switched off.
 */
#include "engine/canvas/controls/Toggle.h"

#include <algorithm>

REGISTER_TYPE(ToggleGroup);
REGISTER_TYPE(Toggle);

void ToggleGroup::Describe(Fields<ToggleGroup>& a_fields) {
    a_fields.Base<Component>().FIELD(m_allowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto active = std::ranges::find_if(m_toggles, [](const auto& a_toggle) { return a_toggle->IsOn(); });
    return active != m_toggles.end() ? active->Get() : nullptr;
}

void Toggle::Describe(Fields<Toggle>& a_fields) {
    a_fields.Base<Control>().FIELD(m_isOn).FIELD(m_checkmark).FIELD(m_group).FIELD(m_onValueChanged).METHOD(SetOn);
}

void Toggle::SetGroup(ToggleGroup* a_group) {
    // Must run before m_group changes, or the old group would keep listing this toggle.
    LeaveGroup();
    m_group = a_group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& /*a_event*/) {
    Toggle::OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsUsable()) SetOn(!m_isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    JoinGroup();
    ShowValue();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Control::OnDisable();
}

void Toggle::Set(bool a_on, bool a_notify) {
    // Also ends the recursion between toggles: one that is already off returns here.
    if (m_isOn == a_on) return;
    m_isOn = a_on;
    if (m_group && IsActiveAndEnabled()) {
        // This toggle already counts as off here, so finding no active one means it was the last,
        // and it goes back on.
        if (!m_group->ActiveToggle() && !m_group->AllowsSwitchOff()) m_isOn = true;
        if (m_isOn) SwitchOthersOff(a_notify);
    }
    ShowValue();
    if (a_notify) m_onValueChanged(m_isOn);
}

void Toggle::JoinGroup() {
    if (!m_group) return;
    // Listed before the others are switched off, so that they find an active toggle and may stay
    // off. Of two that are on, the one enabled later wins.
    m_group->m_toggles.emplace_back(this);
    if (m_isOn) SwitchOthersOff(true);
}

void Toggle::LeaveGroup() {
    if (m_group) std::erase(m_group->m_toggles, this);
}

void Toggle::SwitchOthersOff(bool a_notify) {
    // Loops over a copy, since a listener may enable or disable toggles and so change the group's
    // list.
    for (const auto& other : std::vector(m_group->m_toggles)) {
        if (other != this) other->Set(false, a_notify);
    }
}

void Toggle::ShowValue() {
    if (m_checkmark) m_checkmark->SetEnabled(m_isOn);
}
