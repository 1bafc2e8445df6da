#include "ui/controls/KelvoButton.h"

#include "engine/animation/animator/AnimatorController.h"
#include "engine/host/Application.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/controls/GestureController.h"
#include "ui/drivers/KelvoAnimatedUI.h"
#include "ui/lists/ItemEventCollector.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/screens/ScreenEventCollector.h"

namespace {

using Action = ButtonActionType;

bool NeedsScreen(Action a_action) {
    return (a_action >= Action::GoToScreen && a_action <= Action::Next) || a_action == Action::ToggleSelected;
}

bool NeedsItem(Action a_action) {
    return a_action == Action::ToggleExpanded || a_action == Action::ToggleSelected;
}

}  // namespace

REGISTER_TYPE(KelvoButton);

void KelvoButton::Describe(Fields<KelvoButton>& a_fields) {
    a_fields.Base<Button>().FIELD(m_actionType).FIELD(m_targetScreen).FIELD(m_targetPopup).FIELD(m_customEvents);
    a_fields.FIELD(m_disabledActionType).FIELD(m_disabledTargetScreen).FIELD(m_disabledTargetPopup);
    a_fields.FIELD(m_disabledCustomEvents).FIELD(m_delayActionBy).FIELD(m_onClickSound).FIELD(m_disabledSound);
    a_fields.FIELD(m_animationType).FIELD(m_customController).FIELD(m_hapticFeedback).FIELD(m_allowMultitouch);
    a_fields.FIELD(m_parentScreen).FIELD(m_parentItem).METHOD(DelayedOnPointerClick);
    // The loader fills the relays that the data leaves out, from the whole template or scene as it was read or copied.
    a_fields.AfterRead([](KelvoButton& a_button) {
        a_button.FindParentScreen();
        a_button.FindParentItem();
    });
}

void KelvoButton::OnCreate() {
    Button::OnCreate();
    m_animManager = GetComponent<KelvoAnimatedUI>();
    if (m_animManager) m_animManager->ApplyAnimationType(ButtonAnimationType(), m_customController);
    if (ActionType() == Action::Custom) OnClick() = m_customEvents;
}

void KelvoButton::OnParentChanged() {
    Button::OnParentChanged();
    if (ActionRequiresParentScreen()) m_parentScreen = nullptr;
    if (ActionRequiresParentItem()) m_parentItem = nullptr;
    FindParentScreen();
    FindParentItem();
}

void KelvoButton::OnStateChanged(State a_state, bool a_instant) {
    if (m_animManager) m_animManager->WakeAnimator();
    Button::OnStateChanged(a_state, a_instant);
}

bool KelvoButton::ActionRequiresParentScreen() const {
    return NeedsScreen(ActionType()) || NeedsScreen(DisabledActionType());
}

bool KelvoButton::ActionRequiresParentItem() const {
    return NeedsItem(ActionType()) || NeedsItem(DisabledActionType());
}

void KelvoButton::FindParentScreen() {
    if (!m_parentScreen && ActionRequiresParentScreen())
        m_parentScreen = GetComponentInParent<ScreenEventCollector>(true);
}

void KelvoButton::FindParentItem() {
    if (!m_parentItem && ActionRequiresParentItem()) m_parentItem = GetComponentInParent<ItemEventCollector>(true);
}

void KelvoButton::SetAction(ButtonActionTypeClass a_actionType, ScreenNamesClass a_screenName,
                            PopupNamesClass a_popupName, Callback<> a_customEvents) {
    m_actionType = std::move(a_actionType);
    m_targetScreen = std::move(a_screenName);
    m_targetPopup = std::move(a_popupName);
    m_customEvents = Listeners<>();
    FindParentScreen();
    FindParentItem();
    if (ActionType() != Action::Custom) return;
    OnClick() = m_customEvents;
    OnClick().Clear();
    OnClick().Add(std::move(a_customEvents));
}

void KelvoButton::OnPointerDown(const PointerEvent& a_event) {
    Button::OnPointerDown(a_event);
    if (m_hapticFeedback != HapticFeedbackType::None) RouteUIEvent(KelvoUIEventCode::HapticFeedback, m_hapticFeedback);
}

void KelvoButton::OnPointerClick(const PointerEvent& a_event) {
    if (!GestureController::CanPress(*this, m_delayActionBy, m_allowMultitouch)) return;
    if (OnClickSound() != SoundClipNames::None)
        EventRouter::Global().RouteEvent(KelvoAudioEventCode::PlayButtonPressedSound);
    if (m_animManager) m_animManager->SetTrigger(IsInteractable() ? k_clickTrigger : k_disabledClickTrigger);

    if (m_delayActionBy <= 0.0f) return Execute(a_event);
    m_executeDelayedRoutine.Stop();
    m_eventData = a_event;
    m_executeDelayedRoutine = StartRoutine(ExecuteDelayed());
}

void KelvoButton::OnSubmit() {
    if (!GestureController::IsOnClosingScreen(*this)) Button::OnSubmit();
}

Routine KelvoButton::ExecuteDelayed() {
    co_await UnscaledSeconds(m_delayActionBy);
    DelayedOnPointerClick();
}

void KelvoButton::DelayedOnPointerClick() {
    const auto eventData = std::exchange(m_eventData, std::nullopt);
    if (!GestureController::IsOnClosingScreen(*this)) Execute(eventData);
}

void KelvoButton::Execute(const std::optional<PointerEvent>& a_eventData) {
    const bool interactable = IsInteractable();
    const Action action = interactable ? ActionType() : DisabledActionType();
    switch (action) {
        case Action::None: return;
        case Action::ToggleExpanded:
            if (m_parentItem) m_parentItem->ToggleExpanded();
            return;
        case Action::ToggleSelected: return ToggleItemSelected();
        case Action::QuitApp: return Application::Current().Quit();
        case Action::Custom: return RunCustom(a_eventData);
        default: break;
    }
    const ScreenNames screen = interactable ? TargetScreen() : DisabledTargetScreen();
    const PopupNames popup = interactable ? TargetPopup() : DisabledTargetPopup();
    m_parentScreen ? ReportToScreen(action, screen, popup) : RouteRequest(action, screen, popup);
}

void KelvoButton::ReportToScreen(Action a_action, ScreenNames a_screen, PopupNames a_popup) {
    switch (a_action) {
        case Action::GoToScreen: return m_parentScreen->GoToScreen(a_screen, &Object());
        case Action::OpenPopup: return m_parentScreen->OpenPopup(a_popup, &Object());
        case Action::OnBackButton: return m_parentScreen->OnBackButton();
        case Action::Close: return m_parentScreen->Close();
        case Action::Confirm: return m_parentScreen->Confirm(&Object());
        case Action::Cancel: return m_parentScreen->Cancel(&Object());
        case Action::Prev: return m_parentScreen->Prev(&Object());
        case Action::Next: return m_parentScreen->Next(&Object());
        default: return;
    }
}

void KelvoButton::RouteRequest(Action a_action, ScreenNames a_screen, PopupNames a_popup) {
    if (a_action == Action::GoToScreen) RouteUIEvent(KelvoUIEventCode::GoToScreen, EventPayloadGoToScreen(a_screen));
    if (a_action == Action::OpenPopup) RouteUIEvent(KelvoUIEventCode::OpenPopup, a_popup);
    if (a_action == Action::OnBackButton) RouteUIEvent(KelvoUIEventCode::RaycastAndBack);
}

void KelvoButton::ToggleItemSelected() {
    if (!m_parentItem) return;
    ItemEventCollector& item = *m_parentItem;
    item.ToggleSelected();
    if (!m_parentScreen) return;
    if (item.IsSelected()) return m_parentScreen->Select(item.Index(), &item.Object());
    m_parentScreen->Deselect(item.Index(), &item.Object());
}

void KelvoButton::RunCustom(const std::optional<PointerEvent>& a_eventData) {
    if (!IsInteractable()) return m_disabledCustomEvents();
    if (!a_eventData) return Log::Error("PointerEventData is null when invoking OnPointerClick! {0}", Name());
    Button::OnPointerClick(*a_eventData);
}
