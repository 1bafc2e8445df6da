#include "ui/controls/KelvoRapidActionButton.h"

#include <algorithm>

#include "engine/animation/animator/AnimatorController.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/events/UIEvents.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/host/Input.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/controls/GestureController.h"
#include "ui/drivers/KelvoAnimatedUI.h"
#include "ui/drivers/UISleepUpdate.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/screens/ScreenEventCollector.h"

namespace {

constexpr double k_stateHoldSeconds = 0.25;

bool IsPointerHeld() {
    return Input::Current().IsHeld(Key::Mouse0);
}

}  // namespace

REGISTER_TYPE(KelvoRapidActionButton);

void KelvoRapidActionButton::Describe(Fields<KelvoRapidActionButton>& a_fields) {
    a_fields.Base<KelvoEventTrigger>().FIELD(m_interactable).FIELD(m_actionType).FIELD(m_customActionString);
    a_fields.FIELD(m_cooldownTime).FIELD(m_useCooldownState).FIELD(m_useCooldownGauge).FIELD(m_cooldownGauge);
    a_fields.FIELD(m_animationType).FIELD(m_customController).FIELD(m_targetScreen).FIELD(m_targetPopup);
    a_fields.FIELD(m_buttonDownSound).FIELD(m_buttonUpSound).FIELD(m_triggerSound).FIELD(m_disabledSound);
    a_fields.FIELD(m_isPressureSensitive).FIELD(m_useBlendTree).FIELD(m_minPressure).FIELD(m_maxPressure);
    a_fields.FIELD(m_sampleTime).FIELD(m_keyMappings).FIELD(m_parentScreen);
    // As for KelvoButton: the loader fills the relay, the button does not look for it when it is created.
    a_fields.AfterRead(&KelvoRapidActionButton::FindParentScreen);
}

void KelvoRapidActionButton::OnCreate() {
    KelvoEventTrigger::OnCreate();
    m_animManager = GetComponent<KelvoAnimatedUI>();
    if (m_animManager) m_animManager->ApplyAnimationType(ButtonAnimationType(), m_customController);
    if (auto* sleeper = GetComponent<UISleepUpdate>()) sleeper->SetTargetScript(this);
}

void KelvoRapidActionButton::OnEnable() {
    KelvoEventTrigger::OnEnable();
    m_enableTime = Time::Unscaled();
}

void KelvoRapidActionButton::OnParentChanged() {
    KelvoEventTrigger::OnParentChanged();
    if (ActionRequiresParentScreen()) m_parentScreen = nullptr;
    FindParentScreen();
}

void KelvoRapidActionButton::FindParentScreen() {
    if (!m_parentScreen && ActionRequiresParentScreen())
        m_parentScreen = GetComponentInParent<ScreenEventCollector>(true);
}

void KelvoRapidActionButton::SetCooldownGauge(Image* a_gauge) {
    m_cooldownGauge = a_gauge;
}

bool KelvoRapidActionButton::ActionHasCooldown() const {
    using enum RapidActionType;
    const RapidActionType action = ActionType();
    return action == Primary || action == Secondary || action == Jump || action == Custom;
}

void KelvoRapidActionButton::OnPointerDown(const PointerEvent& a_event) {
    if (!m_interactable) {
        PlaySound(m_disabledSound.Value());
        if (m_animManager) m_animManager->SetTrigger(k_disabledClickTrigger);
    } else if (PassesGate()) {
        SetPressed(true);
    }
    KelvoEventTrigger::OnPointerDown(a_event);
}

void KelvoRapidActionButton::OnPointerUp(const PointerEvent& a_event) {
    SetPressed(false);
    KelvoEventTrigger::OnPointerUp(a_event);
}

void KelvoRapidActionButton::OnPointerEnter(const PointerEvent& a_event) {
    // A finger also enters as it lands; that press is the gate's to judge.
    const bool slidesOn = IsPointerHeld() && !Input::Current().WasPressed(Key::Mouse0) && GestureController::CanDrag();
    if (slidesOn && m_interactable && !GestureController::IsOnClosingScreen(*this)) SetPressed(true);
    KelvoEventTrigger::OnPointerEnter(a_event);
}

void KelvoRapidActionButton::OnPointerExit(const PointerEvent& a_event) {
    SetPressed(false);
    KelvoEventTrigger::OnPointerExit(a_event);
}

void KelvoRapidActionButton::SetPressed(bool a_isPressed) {
    m_isPressed = a_isPressed;
    m_wasRefused = false;
    if (a_isPressed) return Press();
    if (!m_interactable) return;
    PlaySound(m_buttonUpSound.Value());
    if (m_parentScreen) m_parentScreen->RapidActionEnd(ActionType(), CustomText(), &Object());
}

void KelvoRapidActionButton::Press() {
    PlaySound(m_buttonDownSound.Value());
    if (ActionType() == RapidActionType::GoToScreen || ActionType() == RapidActionType::OpenPopup) return Navigate();
    if (!m_parentScreen) return;
    m_wasRefused = !m_parentScreen->RapidActionStart(ActionType(), CustomText(), &Object());
    if (m_wasRefused) return;
    ActionHasCooldown() ? CheckNextTrigger() : Tick();
}

void KelvoRapidActionButton::Navigate() {
    if (ActionType() == RapidActionType::OpenPopup) {
        if (m_targetPopup.Value() == PopupNames::None) return;
        RouteUIEvent(KelvoUIEventCode::OpenPopup, m_targetPopup.Value());
    } else {
        if (m_targetScreen.Value() == ScreenNames::None) return;
        RouteUIEvent(KelvoUIEventCode::GoToScreen, m_targetScreen.Value());
    }
    m_noStateChangeUntil = Time::Unscaled() + k_stateHoldSeconds;
}

void KelvoRapidActionButton::Tick() {
    if (m_animManager) m_animManager->SetTrigger(k_clickTrigger);
    if (m_parentScreen) m_parentScreen->RapidAction(ActionType(), CustomText(), &Object());
}

void KelvoRapidActionButton::CheckNextTrigger() {
    if (Time::Scaled() <= m_nextTrigger) return;
    m_nextTrigger = Time::Scaled() + m_cooldownTime;
    PlaySound(m_triggerSound.Value());
    Tick();
}

void KelvoRapidActionButton::OnUpdate() {
    if (ActionHasCooldown()) UpdateCooldown();
    if (m_isPressed && !m_isKeyPressed && !IsPointerHeld()) SetPressed(false);
    if ((m_isPressed || m_isKeyPressed) && m_isPressureSensitive) UpdatePressure();
    UpdateInput();
    UpdateState();
}

void KelvoRapidActionButton::UpdateCooldown() {
    m_isCoolingDown = Time::Scaled() <= m_nextTrigger;
    if (m_parentScreen && m_isPressed && !m_wasRefused && m_cooldownTime > 0.0f) CheckNextTrigger();
    if (!m_cooldownGauge || !m_useCooldownGauge) return;
    if (m_isCoolingDown)
        m_cooldownGauge->SetFillAmount(
            InverseLerp(0.0f, m_cooldownTime, static_cast<float>(m_nextTrigger - Time::Scaled())));
    m_cooldownGauge->SetEnabled(m_isCoolingDown);
}

void KelvoRapidActionButton::UpdatePressure() {
    if (Time::Unscaled() < m_nextPressureUpdate) return;
    m_nextPressureUpdate = Time::Unscaled() + m_sampleTime;
    const float pressure = NearestPressure();
    if (m_useBlendTree && m_animManager)
        m_animManager->SetFloat(k_pressureParameter, InverseLerp(m_minPressure, m_maxPressure, pressure));
    if (m_parentScreen) m_parentScreen->RapidActionPressure(ActionType(), pressure, m_customActionString, &Object());
}

float KelvoRapidActionButton::NearestPressure() const {
    const auto pointers = Input::Current().HeldPointers();
    const auto distance = [here = Vec2(GetTransform().Position())](const Input::Pointer& a_pointer) {
        return glm::distance(a_pointer.position, here);
    };
    return pointers.empty() ? 1.0f : std::ranges::min(pointers, {}, distance).pressure;
}

void KelvoRapidActionButton::UpdateInput() {
    if (!m_interactable) {
        m_isKeyPressed = false;
        return;
    }
    const bool held = std::ranges::any_of(m_keyMappings, [](Key a_key) { return Input::Current().IsHeld(a_key); });
    const bool wasHeld = std::exchange(m_isKeyPressed, held);
    const Vec2 pivot = GetTransform().Position();
    if (!held) {
        if (wasHeld) OnPointerUp({.position = pivot});
        return;
    }
    if (wasHeld && m_isPressed) return;
    for (const Vec2& point : {pivot, GetRect().ScreenBounds().Center()}) {
        if (IsForemostAt(point)) return OnPointerDown({.position = point});
    }
}

bool KelvoRapidActionButton::IsForemostAt(Vec2 a_screenPoint) const {
    const auto hits = UIEvents::Raycast(a_screenPoint);
    return !hits.empty() && (hits.front().object == &Object() || hits.front().object->Parent() == &Object());
}

void KelvoRapidActionButton::UpdateState() {
    using enum RapidActionButtonState;
    if (Time::Unscaled() <= m_noStateChangeUntil) return;
    RapidActionButtonState state = m_isPressed ? Pressed : Normal;
    if (m_isCoolingDown && m_useCooldownState) state = Cooldown;
    if (!m_interactable) state = Disabled;
    if (state != m_currentState) OnStateChange(state);
}

void KelvoRapidActionButton::OnStateChange(RapidActionButtonState a_state) {
    using enum RapidActionButtonState;
    m_currentState = a_state;
    if (!m_animManager || a_state == None) return;
    if (a_state == Pressed && Time::Unscaled() < m_enableTime + k_stateHoldSeconds)
        return m_animManager->FastForward(k_pressedTrigger);
    if (a_state == Normal) m_animManager->ResetTrigger(k_pressedTrigger);
    m_animManager->SetTrigger(EnumName(a_state));
}
