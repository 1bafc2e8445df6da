/*
 * Keeps the list of registered switches and turns the others off when one reports that it is on.
 * Turning off goes through each switch's own Set, which asks the group in return whether any
 * switch is still on, so the two classes call into each other.
 */
#include "ui/controls/ToggleSwitchGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ScopeExit.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/helpers/KelvoUIUtils.h"

REGISTER_TYPE(ToggleSwitchGroup);

void ToggleSwitchGroup::Describe(Fields<ToggleSwitchGroup>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_AllowSwitchOff).METHOD(SetAllTogglesOff);
}

void ToggleSwitchGroup::RegisterToggle(ToggleSwitch& a_toggle) {
    // Registering twice leaves a single entry.
    if (std::ranges::count(m_Toggles, Handle(a_toggle)) == 0) m_Toggles.emplace_back(a_toggle);
}

void ToggleSwitchGroup::UnregisterToggle(ToggleSwitch& a_toggle) {
    std::erase(m_Toggles, Handle(a_toggle));
}

void ToggleSwitchGroup::ValidateToggleIsInGroup(const ToggleSwitch* a_toggle) const {
    if (a_toggle && std::ranges::count(m_Toggles, a_toggle, &Handle<ToggleSwitch>::Get) > 0) return;
    throw std::invalid_argument(
        Format("ToggleSwitch {0} is not part of ToggleGroup {1}", a_toggle ? a_toggle->Name() : "", Name()));
}

void ToggleSwitchGroup::NotifyToggleOn(const ToggleSwitch* a_toggle) const {
    ValidateToggleIsInGroup(a_toggle);
    SwitchOffAllBut(a_toggle);
}

void ToggleSwitchGroup::SetAllTogglesOff() {
    // Without this permission the last switch would turn itself back on in Set. The guard restores
    // the old setting even if a listener throws.
    const bool allowed = std::exchange(m_AllowSwitchOff, true);
    const ScopeExit restore([this, allowed] { m_AllowSwitchOff = allowed; });
    SwitchOffAllBut(nullptr);
}

void ToggleSwitchGroup::SwitchOffAllBut(const ToggleSwitch* a_toggle) const {
    // Present gives a separate list, so a listener may register or remove switches during the
    // loop.
    for (ToggleSwitch* other : KelvoUIUtils::Present(m_Toggles)) {
        // Switches that are already off get the call too, and their listeners hear false again.
        if (other != a_toggle) other->Set(false);
    }
}

std::vector<ToggleSwitch*> ToggleSwitchGroup::ActiveToggles() const {
    auto toggles = KelvoUIUtils::Present(m_Toggles);
    std::erase_if(toggles, [](const ToggleSwitch* a_toggle) { return !a_toggle->IsOn(); });
    return toggles;
}
