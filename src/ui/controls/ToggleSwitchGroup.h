#pragma once

#include <vector>

#include "engine/canvas/UIComponent.h"

class ToggleSwitch;

/// Lets at most one of its switches be on. A switch belongs to it only while enabled.
class ToggleSwitchGroup : public UIComponent {
public:
    static void Describe(Fields<ToggleSwitchGroup>& a_fields);

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool a_allow) { m_AllowSwitchOff = a_allow; }

    void RegisterToggle(ToggleSwitch& a_toggle);
    void UnregisterToggle(ToggleSwitch& a_toggle);
    /// Switches the others off. Throws std::invalid_argument for a switch that is not registered.
    void NotifyToggleOn(const ToggleSwitch* a_toggle) const;
    void SetAllTogglesOff();

    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    std::vector<ToggleSwitch*> ActiveToggles() const;

private:
    void ValidateToggleIsInGroup(const ToggleSwitch* a_toggle) const;
    void SwitchOffAllBut(const ToggleSwitch* a_toggle) const;

    bool m_AllowSwitchOff = false;
    std::vector<Handle<ToggleSwitch>> m_Toggles;
};
