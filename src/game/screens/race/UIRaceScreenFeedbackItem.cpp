/*
 * Animates one message slot by its scale, as a small state machine: Show starts REVEAL, and
 * OnUpdate leads on through DISPLAYING and HIDING to IDLE, where the object is deactivated.
 * Changing state restarts m_timer, so each duration counts from the start of its own state.
 */
#include "game/screens/race/UIRaceScreenFeedbackItem.h"

#include <utility>

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Time.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIRaceScreenFeedbackItem);

void UIRaceScreenFeedbackItem::Describe(Fields<UIRaceScreenFeedbackItem>& a_fields) {
    a_fields.Base<Component>().FIELD(m_icon).FIELD(m_text);
}

void UIRaceScreenFeedbackItem::Show(std::string a_text, Asset<UISprite> a_icon, float a_revealTime, float a_hideTime,
                                    float a_displayTime) {
    m_text->SetText(std::move(a_text));
    m_icon->SetSprite(std::move(a_icon));
    m_revealTime = a_revealTime;
    m_hideTime = a_hideTime;
    m_displayTime = a_displayTime;
    SetState(STATE::REVEAL);
}

void UIRaceScreenFeedbackItem::Hide(bool a_immediate) {
    // The state is left as it was; the next Show sets it afresh.
    if (a_immediate) return Object().SetActive(false);
    m_state = STATE::HIDING;
    m_timer = 0.0f;
}

void UIRaceScreenFeedbackItem::SetState(STATE a_state) {
    m_state = a_state;
    m_timer = 0.0f;
    if (a_state == STATE::IDLE) return Object().SetActive(false);
    // A reveal has to start from zero, whatever scale the last message left behind.
    SetScale(a_state == STATE::REVEAL ? 0.0f : 1.0f);
    if (a_state == STATE::REVEAL) Object().SetActive(true);
}

void UIRaceScreenFeedbackItem::OnUpdate() {
    m_timer += Time::Delta();
    switch (m_state) {
        case STATE::IDLE: return;
        case STATE::REVEAL:
            // Testing the time before the division also means that a reveal time of zero never
            // divides by zero; hiding works the same way.
            if (m_timer >= m_revealTime) return SetState(STATE::DISPLAYING);
            return SetScale(m_timer / m_revealTime);
        case STATE::DISPLAYING:
            if (m_timer >= m_displayTime) SetState(STATE::HIDING);
            return;
        case STATE::HIDING:
            if (m_timer >= m_hideTime) return SetState(STATE::IDLE);
            // With a hide time of 0.3, the scale is about 0.67 after 0.1 seconds.
            return SetScale(1.0f - m_timer / m_hideTime);
    }
}

void UIRaceScreenFeedbackItem::SetScale(float a_scale) const {
    GetTransform().SetLocalScale(Vec3(a_scale));
}
