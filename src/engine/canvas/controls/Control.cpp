/*
 * Works out which of five states a control is in and shows it as a tint, a sprite or an animator
 * trigger. The pointer and selection handlers record flags and then call RefreshState, which
 * compares CurrentState with m_shownState and calls OnStateChanged when they differ. OnEnable and
 * SetTargetGraphic call OnStateChanged directly, as they must show a state even if it has not
 * changed. Tints fade through one routine, m_fade, which TintTarget stops before it applies
 * another.
 */
#include "engine/canvas/controls/Control.h"

#include <utility>

#include "engine/animation/animator/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/UIEvents.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(Control);

namespace {

template <class T>
T ForState(const std::map<Control::State, T>& a_choices, Control::State a_state) {
    const auto choice = a_choices.find(a_state);
    return choice != a_choices.end() ? choice->second : T{};
}

void Trigger(Animator& a_animator, Control::State a_state) {
    // Clears the triggers of all states first, so that one the animator has not used yet cannot
    // fire after the new one.
    for (const auto state : EnumValues<Control::State>()) a_animator.ResetTrigger(EnumName(state));
    a_animator.SetTrigger(EnumName(a_state));
}

}  // namespace

void Control::Describe(Fields<Control>& a_fields) {
    a_fields.Base<Component>().FIELD(m_interactable).FIELD(m_transition).FIELD(m_targetGraphic);
    a_fields.FIELD(m_tints).FIELD(m_sprites).FIELD(m_fadeSeconds).METHOD(SetInteractable);
}

bool Control::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowInteraction(Object());
}

void Control::SetInteractable(bool a_interactable) {
    m_interactable = a_interactable;
    if (!a_interactable && m_selected) UIEvents::Current().Select(nullptr);
    RefreshState();
}

void Control::SetTargetGraphic(Graphic* a_graphic) {
    if (m_targetGraphic == a_graphic) return;
    // Turns the old graphic white again and stops its fade while m_targetGraphic still points at
    // it.
    TintTarget(k_white, true);
    m_targetGraphic = a_graphic;
    if (IsActiveAndEnabled()) OnStateChanged(m_shownState, true);
}

Control::State Control::CurrentState() const {
    // The order ranks the states: a control both pressed and hovered is Pressed, and one that is
    // not interactable is Disabled whatever its flags say.
    if (!IsInteractable()) return State::Disabled;
    if (m_pressed) return State::Pressed;
    if (m_hovered) return State::Highlighted;
    return m_selected ? State::Selected : State::Normal;
}

void Control::Select() {
    UIEvents::Current().Select(&Object());
}

void Control::OnPointerDown(const PointerEvent& /*a_event*/) {
    // Recorded even while not interactable, so that the state is right if the control becomes
    // interactable during the press.
    m_pressed = true;
    if (IsInteractable()) Select();
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent& /*a_event*/) {
    m_pressed = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent& /*a_event*/) {
    m_hovered = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent& /*a_event*/) {
    m_hovered = false;
    RefreshState();
}

void Control::OnSelect() {
    m_selected = true;
    RefreshState();
}

void Control::OnDeselect() {
    m_selected = false;
    RefreshState();
}

void Control::OnMove(Vec2 a_direction) {
    const Vec2 from = GetRect().ScreenBounds().Center();
    Control* best = nullptr;
    float bestScore = 0.0f;
    for (Control* other : Scenes::Current().FindComponents<Control>()) {
        const Vec2 way = other->GetRect().ScreenBounds().Center() - from;
        // The cosine over the distance favours what is near and straight ahead.
        const float score = glm::dot(way, a_direction) / std::max(glm::dot(way, way), 1.0f);
        // Starting from 0 rules out this control itself, which scores 0, and whatever lies exactly
        // sideways or behind. Moving right, a control 100 to the right scores 0.01 and one 100
        // right and 100 up 0.005, so the first wins.
        if (score <= bestScore || !other->IsUsable() || !UIEvents::IsWithinReach(other->Object())) continue;
        best = other;
        bestScore = score;
    }
    if (best) best->Select();
}

void Control::OnCreate() {
    UIComponent::OnCreate();
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Control::OnEnable() {
    UIComponent::OnEnable();
    // OnDisable cleared the flag, so it is read back from the event system before CurrentState
    // uses it.
    m_selected = UIEvents::Current().Selected() == &Object();
    m_shownState = CurrentState();
    OnStateChanged(m_shownState, true);
}

void Control::OnDisable() {
    m_hovered = m_pressed = m_selected = false;
    TintTarget(k_white, true);
    UIComponent::OnDisable();
}

void Control::OnStateChanged(State a_state, bool a_instant) {
    if (m_transition == Transition::Tint) TintTarget(ForState(m_tints, a_state), a_instant);
    if (auto* image = dynamic_cast<Image*>(TargetGraphic()); image && m_transition == Transition::SpriteSwap) {
        image->SetOverrideSprite(ForState(m_sprites, a_state));
    }
    if (auto* animator = GetComponent<Animator>(); animator && m_transition == Transition::Animation) {
        Trigger(*animator, a_state);
    }
}

void Control::RefreshState() {
    const State state = CurrentState();
    // While the control is disabled, && stops before the exchange and m_shownState stays as it
    // was; OnEnable catches up.
    if (IsActiveAndEnabled() && std::exchange(m_shownState, state) != state) OnStateChanged(state, false);
}

void Control::TintTarget(Color a_tint, bool a_instant) {
    m_fade.Stop();
    if (!m_targetGraphic) return;
    if (a_instant || !Object().IsActiveInHierarchy()) return m_targetGraphic->SetTint(a_tint);
    m_fade = StartRoutine(FadeTarget(a_tint));
}

Routine Control::FadeTarget(Color a_tint) {
    const Color from = m_targetGraphic->Tint();
    // The handle is tested again after each wait, as the graphic may be gone by then. A fade time
    // of 0 skips the loop and with it the division.
    for (float elapsed = 0.0f; m_targetGraphic && elapsed < m_fadeSeconds; elapsed += Time::UnscaledDelta()) {
        m_targetGraphic->SetTint(Lerp(from, a_tint, elapsed / m_fadeSeconds));
        co_await NextFrame();
    }
    if (m_targetGraphic) m_targetGraphic->SetTint(a_tint);
}
