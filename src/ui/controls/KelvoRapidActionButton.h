/*
 * Declares the settings and running state of a button that repeats its action while held, with
 * pointer events and mapped keys as its input. The public setters shown inline here only store a
 * value, and the protected virtuals let a subclass change what an action needs and how a state is
 * shown. The press, cooldown and pressure state is private and belongs to one button. Two clocks
 * are in use: the next tick is timed in game time, the other time stamps in unscaled time, so
 * values from the two must not be compared.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/host/Key.h"
#include "engine/scene/Assets.h"
#include "ui/controls/KelvoEventTrigger.h"
#include "ui/helpers/ICloneAndDeprecate.h"
#include "ui/names/ActionNames.h"
#include "ui/names/ScreenNames.h"
#include "ui/names/UISounds.h"

// These types appear here only behind pointers, handles and assets, so declarations are enough and
// the header stays light to include.
class AnimatorController;
class Image;
class KelvoAnimatedUI;
class ScreenEventCollector;

/// Acts for as long as it is held, by a pointer or a mapped key: it reports a start, one or repeated ticks, the
/// pressure and an end to its screen.
class KelvoRapidActionButton : public KelvoEventTrigger, public ICloneAndDeprecate {
public:
    /// Each but None is also the name of the animator's trigger.
    NESTED_ENUM(RapidActionButtonState, None = -1, Normal, Pressed, Disabled, Cooldown);

    // The text equals the name of the state Pressed, so this constant and that state address the
    // same animator trigger.
    static constexpr auto k_pressedTrigger = "Pressed";
    static constexpr auto k_clickTrigger = "OnClick";
    static constexpr auto k_disabledClickTrigger = "OnDisabledClick";
    static constexpr auto k_pressureParameter = "Pressure";

    static void Describe(Fields<KelvoRapidActionButton>& a_fields);

    bool Interactable() const { return m_interactable; }
    // Stores the flag and nothing more; the call itself sends no trigger to the animator.
    void SetInteractable(bool a_interactable) { m_interactable = a_interactable; }
    RapidActionType ActionType() const { return m_actionType.Value(); }
    void SetActionType(RapidActionType a_type) { m_actionType = a_type; }
    // Only tests the stored handle and does not search for a screen.
    bool HasParentScreen() const { return bool(m_parentScreen); }
    ButtonAnimationNames ButtonAnimationType() const { return m_animationType.Value(); }
    void SetButtonAnimationType(ButtonAnimationNames a_type) { m_animationType = a_type; }
    float CooldownTime() const { return m_cooldownTime; }
    // A tick time already held in m_nextTrigger is not recalculated by this call.
    void SetCooldownTime(float a_seconds) { m_cooldownTime = a_seconds; }
    bool UseCooldownGauge() const { return m_useCooldownGauge; }
    Image* CooldownGauge() const { return m_cooldownGauge.Get(); }
    void SetCooldownGauge(Image* a_gauge);
    const std::string& CustomAction() const { return m_customActionString; }
    // The text is kept whatever the action type is, but CustomText hands it out only while the
    // type is Custom.
    void SetCustomAction(std::string a_action) { m_customActionString = std::move(a_action); }

    void SetPressed(bool a_isPressed);
    void FindParentScreen();
    // Static, so it plays the clip it is given and looks at none of the button's own sounds.
    static void PlaySound(SoundClipNames a_soundClipName) { RequestSound(a_soundClipName); }

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;
    void OnPointerEnter(const PointerEvent& a_event) override;
    void OnPointerExit(const PointerEvent& a_event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnParentChanged() override;

    virtual void OnStateChange(RapidActionButtonState a_state);
    // By default each action type but None needs a screen to report to; a subclass with an action
    // of its own can override this.
    virtual bool ActionRequiresParentScreen() const { return ActionType() != RapidActionType::None; }
    virtual bool ActionHasCooldown() const;

private:
    void Press();
    void Navigate();
    void Tick();
    void CheckNextTrigger();
    void UpdateCooldown();
    void UpdatePressure();
    void UpdateInput();
    void UpdateState();
    float NearestPressure() const;
    bool IsForemostAt(Vec2 a_screenPoint) const;
    // With the default text, the type Custom gives "custom1" and another type gives an empty
    // string, so leftover text does not go out with an action it was not meant for.
    std::string CustomText() const { return ActionType() == RapidActionType::Custom ? m_customActionString : ""; }

    bool m_interactable = true;
    RapidActionTypeClass m_actionType;
    // At 0.5 a held button can tick twice in a second of game time; at half game speed those ticks
    // lie a full real second apart.
    float m_cooldownTime = 0.5f;  ///< seconds of game time between ticks
    bool m_useCooldownState = false;
    bool m_useCooldownGauge = false;
    Handle<Image> m_cooldownGauge;
    Handle<ScreenEventCollector> m_parentScreen;
    ButtonAnimationNamesClass m_animationType = ButtonAnimationNames::Default;
    Asset<const AnimatorController> m_customController;
    SoundClipNamesClass m_buttonDownSound = SoundClipNames::None;
    SoundClipNamesClass m_buttonUpSound = SoundClipNames::None;
    SoundClipNamesClass m_triggerSound = SoundClipNames::None;
    SoundClipNamesClass m_disabledSound = SoundClipNames::None;
    std::string m_customActionString = "custom1";
    bool m_isPressureSensitive = false;
    bool m_useBlendTree = true;  ///< feed the pressure to the animator
    float m_minPressure = 0.0f;
    float m_maxPressure = 2.0f;
    // At 0.016 this amounts to about 62 samples a second at most.
    float m_sampleTime = 0.016f;  ///< seconds
    ScreenNamesClass m_targetScreen;
    PopupNamesClass m_targetPopup;
    std::vector<Key> m_keyMappings;

    bool m_isCoolingDown = false;
    bool m_isPressed = false;
    bool m_isKeyPressed = false;
    bool m_wasRefused = false;          ///< by the screen, for the present press
    // A double, because a float clock grows coarse in a long session: past 65536 seconds its steps
    // are about 0.008, half of one pressure sample.
    double m_nextTrigger = 0.0;         ///< game clock
    double m_nextPressureUpdate = 0.0;  ///< unscaled clock, as are the following
    double m_enableTime = 0.0;
    double m_noStateChangeUntil = 0.0;
    Handle<KelvoAnimatedUI> m_animManager;
    // None differs from each real state, so a comparison with the first real state finds a change.
    RapidActionButtonState m_currentState = RapidActionButtonState::None;
};
