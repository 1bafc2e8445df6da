/*
 * Passes the player's input to the stock slider, then refreshes the label and raises the change
 * event. Input that arrives while the slider's screen is closing is dropped before the stock
 * slider sees it. A value set by code takes neither path, which is why RefreshShownValue can be
 * called on its own.
 */
#include "ui/controls/KelvoSlider.h"

#include "engine/canvas/UIRect.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/GestureController.h"
#include "ui/text/KelvoText.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(KelvoSlider);

void KelvoSlider::OnCreate() {
    Slider::OnCreate();
    m_text = GetComponentInChildren<KelvoText>();
    if (!m_text) m_text = GetComponentInChildren<KelvoTextPro>();
    SetPrecision(UsesWholeNumbers() ? 0 : 2);
}

void KelvoSlider::SetPrecision(int a_precision) {
    // A precision of 2 gives "#0.00" and 0 gives "#0", while -1 or 7 falls back to four places.
    const int places = a_precision >= 0 && a_precision <= 3 ? a_precision : 4;
    m_precision = places == 0 ? "#0" : "#0." + std::string(places, '0');
}

void KelvoSlider::RefreshShownValue() const {
    if (m_text) m_text->SetText(ToText(Value(), m_precision));
}

void KelvoSlider::SetText(KelvoText* a_text) {
    AlignText(a_text);
}

void KelvoSlider::SetText(KelvoTextPro* a_text) {
    AlignText(a_text);
}

void KelvoSlider::AlignText(Text* a_text) {
    m_text = a_text;
    if (!a_text) return;
    a_text->Object().SetParent(&Object());
    UIRect& rect = a_text->GetRect();
    // Both anchors lie on the slider's right edge and span its height. With the pivot on the
    // label's left side, the text starts 5 units beyond that edge.
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetAnchoredPosition({5.0f, 0.0f});
    a_text->SetAlignment(Alignment::MiddleLeft);
}

void KelvoSlider::OnPointerDown(const PointerEvent& a_event) {
    if (GestureController::IsOnClosingScreen(*this)) return;
    Slider::OnPointerDown(a_event);
    ReportChange();
}

void KelvoSlider::OnDrag(const PointerEvent& a_event) {
    if (GestureController::IsOnClosingScreen(*this)) return;
    Slider::OnDrag(a_event);
    ReportChange();
}

void KelvoSlider::OnMove(Vec2 a_direction) {
    if (GestureController::IsOnClosingScreen(*this)) return;
    const float before = Value();
    Slider::OnMove(a_direction);
    // A move that leaves the value alone, as at the end of the range, is not reported.
    if (Value() != before) ReportChange();
}

void KelvoSlider::ReportChange() const {
    if (!IsInteractable()) return;
    RefreshShownValue();
    OnChangeAction(Value());
}
