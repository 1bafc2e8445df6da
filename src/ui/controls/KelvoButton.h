#pragma once

#include <optional>

#include "engine/canvas/controls/Button.h"
#include "engine/scene/Assets.h"
#include "ui/names/ActionNames.h"
#include "ui/names/ScreenNames.h"
#include "ui/names/UISounds.h"

class AnimatorController;
class ItemEventCollector;
class KelvoAnimatedUI;
class ScreenEventCollector;

/// A button behind the press gate, with one action for when it is interactable and one for when it is not. Only the
/// Custom action raises OnClick. The relays that its actions need are filled when it is read or copied (unless data
/// names them) and found again when it moves, never looked for when it is created.
class KelvoButton : public Button {
public:
    static constexpr auto k_delayedOnPointerClick = "DelayedOnPointerClick";
    static constexpr auto k_clickTrigger = "OnClick";
    static constexpr auto k_disabledClickTrigger = "OnDisabledClick";

    static void Describe(Fields<KelvoButton>& a_fields);

    ButtonActionType ActionType() const { return m_actionType.Value(); }
    void SetActionType(ButtonActionType a_type) { m_actionType = a_type; }
    ButtonActionType DisabledActionType() const { return m_disabledActionType.Value(); }
    void SetDisabledActionType(ButtonActionType a_type) { m_disabledActionType = a_type; }
    ScreenNames TargetScreen() const { return m_targetScreen.Value(); }
    ScreenNames DisabledTargetScreen() const { return m_disabledTargetScreen.Value(); }
    PopupNames TargetPopup() const { return m_targetPopup.Value(); }
    PopupNames DisabledTargetPopup() const { return m_disabledTargetPopup.Value(); }
    float DelayActionTime() const { return m_delayActionBy; }
    void SetDelayActionTime(float a_seconds) { m_delayActionBy = a_seconds; }
    SoundClipNames OnClickSound() const { return m_onClickSound.Value(); }
    void SetOnClickSound(SoundClipNames a_sound) { m_onClickSound = a_sound; }
    SoundClipNames DisabledSound() const { return m_disabledSound.Value(); }
    void SetDisabledSound(SoundClipNames a_sound) { m_disabledSound = a_sound; }
    ButtonAnimationNames ButtonAnimationType() const { return m_animationType.Value(); }

    /// With the Custom action, the callback takes the place of all that listened for a click.
    void SetAction(ButtonActionTypeClass a_actionType, ScreenNamesClass a_screenName, PopupNamesClass a_popupName,
                   Callback<> a_customEvents);
    void SetCustomAction(Callback<> a_customEvents) {
        SetAction(ButtonActionType::Custom, {}, {}, std::move(a_customEvents));
    }

    void Execute(const std::optional<PointerEvent>& a_eventData);
    /// Executes the click that is being held.
    void DelayedOnPointerClick();
    static void PlaySound(SoundClipNames a_soundClipName) { RequestSound(a_soundClipName); }

    bool ActionRequiresParentScreen() const;
    bool ActionRequiresParentItem() const;
    void FindParentScreen();
    void FindParentItem();

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent& a_event) override;
    void OnSubmit() override;

protected:
    void OnCreate() override;
    void OnParentChanged() override;
    void OnStateChanged(State a_state, bool a_instant) override;

private:
    Routine ExecuteDelayed();
    void ReportToScreen(ButtonActionType a_action, ScreenNames a_screen, PopupNames a_popup);
    static void RouteRequest(ButtonActionType a_action, ScreenNames a_screen, PopupNames a_popup);
    void ToggleItemSelected();
    void RunCustom(const std::optional<PointerEvent>& a_eventData);

    ButtonActionTypeClass m_actionType;
    ButtonActionTypeClass m_disabledActionType;
    ScreenNamesClass m_targetScreen;
    ScreenNamesClass m_disabledTargetScreen;
    PopupNamesClass m_targetPopup;
    PopupNamesClass m_disabledTargetPopup;
    float m_delayActionBy = 0.0f;                               ///< unscaled seconds from the click to its action
    SoundClipNamesClass m_onClickSound = SoundClipNames::None;  ///< any other value asks for the one button sound
    SoundClipNamesClass m_disabledSound = SoundClipNames::None;
    ButtonAnimationNamesClass m_animationType = ButtonAnimationNames::Default;
    HapticFeedbackType m_hapticFeedback = HapticFeedbackType::None;
    Handle<ScreenEventCollector> m_parentScreen;
    Handle<ItemEventCollector> m_parentItem;
    Listeners<> m_customEvents;
    Listeners<> m_disabledCustomEvents;
    Asset<const AnimatorController> m_customController;
    bool m_allowMultitouch = false;

    std::optional<PointerEvent> m_eventData;
    Handle<KelvoAnimatedUI> m_animManager;
    RoutineHandle m_executeDelayedRoutine;
};
