/*
 * Declares an on/off switch built on a plain control instead of the stock toggle, with its own
 * value, listeners and group. Set is the central path for changing the value, and both input
 * handlers lead to it. The saved group and the current group are separate handles: the first is
 * copied to the second at creation, and SetGroup brings them level again.
 */
#pragma once

#include <utility>

#include "engine/scene/Listeners.h"
#include "ui/controls/ToggleFeedback.h"

class ToggleSwitchGroup;

/// An on/off switch. Its animator gets the flag "IsOn" and the trigger "Normal" or "NormalOn".
class ToggleSwitch : public ToggleFeedback<Control>, public ClickHandler, public SubmitHandler {
public:
    using ToggleSwitchEvent = Listeners<bool>;

    static void Describe(Fields<ToggleSwitch>& a_fields);

    bool IsOn() const { return m_IsOn; }
    /// The listeners hear even of a value that has not changed.
    void Set(bool a_value, bool a_sendCallback = true);

    ToggleSwitchGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleSwitchGroup* a_group);

    void AddValueChangedListener(const Callback<bool>& a_listener, bool a_callListener = false);
    void RemoveValueChangedListener(const Callback<bool>& a_listener) { m_onValueChanged.Remove(a_listener); }

    void SetButtonAnimationType(ButtonAnimationNames a_type) { m_animationType = a_type; }
    const Asset<const AnimatorController>& AnimationCustomController() const { return m_customController; }
    // Only stores the controller; the animator receives it in SetUpAnimation, which runs at
    // creation and only for the type Custom.
    void SetAnimationCustomController(Asset<const AnimatorController> a_controller) {
        m_customController = std::move(a_controller);
    }

    void OnPointerClick(const PointerEvent& a_event) override;
    void OnSubmit() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    // The control's state is ignored, so hovering or pressing only repeats the trigger for the
    // present value.
    void OnStateChanged(State /*a_state*/, bool /*a_instant*/) override { SetAnimation(); }

    // Registered as a listener at creation, so an override hears each value that Set or OnStart
    // sends out.
    virtual void OnToggle(bool /*a_state*/) { SetAnimation(); }

private:
    void SetToggleGroup(ToggleSwitchGroup* a_newGroup, bool a_setMemberValue);
    void SetAnimation() const;
    void InternalToggle();

    ToggleSwitchEvent m_onValueChanged;
    Handle<ToggleSwitchGroup> m_toggleSwitchGroup;  ///< joined at creation
    bool m_IsOn = false;

    // The group in use; it survives disabling, so it can be set while the switch is not registered
    // there.
    Handle<ToggleSwitchGroup> m_Group;
};
