/*
 * Declares an on/off control and the group that makes several of them exclusive. The group only
 * stores the list and the rule; the toggles enter and remove themselves and enforce the rule
 * whenever one changes.
 */
#pragma once

#include <vector>

#include "engine/canvas/controls/Control.h"
#include "engine/scene/Listeners.h"

class Toggle;

/// Lets at most one of its toggles be on.
class ToggleGroup : public UIComponent {
public:
    static void Describe(Fields<ToggleGroup>& a_fields);

    bool AllowsSwitchOff() const { return m_allowSwitchOff; }
    // Applies from the next change on; no toggle is switched by this call.
    void SetAllowSwitchOff(bool a_allow) { m_allowSwitchOff = a_allow; }
    /// The one that is on, if any.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    // While false, switching off the only active toggle has no lasting effect. A group that starts
    // with none on stays that way until one is switched on.
    bool m_allowSwitchOff = false;

    std::vector<Handle<Toggle>> m_toggles;  ///< the enabled ones
};

class Toggle : public Control, public ClickHandler, public SubmitHandler {
public:
    static void Describe(Fields<Toggle>& a_fields);

    bool IsOn() const { return m_isOn; }
    void SetOn(bool a_on) { Set(a_on, true); }
    // The toggles that this switches off in the group stay silent too.
    void SetOnWithoutNotify(bool a_on) { Set(a_on, false); }
    ToggleGroup* Group() const { return m_group.Get(); }
    // A disabled toggle only remembers the group and joins it in OnEnable.
    void SetGroup(ToggleGroup* a_group);
    Listeners<bool>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerClick(const PointerEvent& a_event) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool a_on, bool a_notify);
    void JoinGroup();
    void LeaveGroup();
    void SwitchOthersOff(bool a_notify);
    void ShowValue();

    bool m_isOn = false;
    Handle<Graphic> m_checkmark;  ///< seen only while on
    Handle<ToggleGroup> m_group;
    Listeners<bool> m_onValueChanged;
};
