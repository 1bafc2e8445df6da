/*
 * Opens a tooltip overlay by sending an event that carries the source rectangle, the texts, the
 * flip flag and extra time. The input handlers first pass their event to the control beneath, if
 * falling through is on, and the one that matches the trigger gesture then calls TriggerTooltip.
 * The area itself draws nothing except a tint in debug mode.
 */
#include "ui/tooltips/UITooltipComponent.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/Control.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/GestureController.h"
#include "ui/interaction/InvisibleHitZone.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/text/KelvoText.h"

namespace {

constexpr Color k_debugTint{0.0f, 1.0f, 1.0f, 100.0f / 255};
constexpr float k_clickExtraSeconds = 1.0f;

// An empty key or the name "None" gives an empty text, for which the overlay hides the label.
std::string TextOf(LocalisationKeys a_key, const std::string& a_customKey) {
    const std::string key = a_key == LocalisationKeys::Custom ? a_customKey : EnumName(a_key);
    return key.empty() || key == "None" ? "" : KelvoText::Localise(key);
}

}  // namespace

REGISTER_TYPE(UITooltipComponent);

void UITooltipComponent::Describe(Fields<UITooltipComponent>& a_fields) {
    a_fields.Base<Graphic>().FIELD(m_tooltipOverlay).FIELD(m_triggerGesture).FIELD(m_titleString).FIELD(m_bodyString);
    a_fields.FIELD(m_isLocalized).FIELD(m_titleKey).FIELD(m_customTitleKey).FIELD(m_bodyKey).FIELD(m_customBodyKey);
    a_fields.FIELD(m_tipAnchor).FIELD(m_flipContent).FIELD(m_raycastFallsThrough).FIELD(m_showIfSelectableDisabled);
    a_fields.FIELD(m_selectable).METHOD(TriggerTooltip);
}

void UITooltipComponent::FillMesh(UIMesh& a_mesh) {
    if (InvisibleHitZone::Debug()) a_mesh.push_back(UIQuad::FromRect(GetRect().Bounds(), k_debugTint));
}

void UITooltipComponent::TriggerTooltip() const {
    // The flag counts only when events fall through to a control; without one it holds nothing
    // back.
    if (Beneath() && m_showIfSelectableDisabled && Beneath()->IsInteractable()) return;
    if (m_tooltipOverlay.Value() == OverlayNames::None || !GestureController::CanPress(*this, 0.0f, true)) return;
    // The order is the one UITooltipOverlay::RefreshContent reads. The last item is added to the
    // overlay's duration, so with 0.5 seconds there a click leaves it open for about 1.5.
    const BoxedArray data{SourceRect(), m_isLocalized ? TextOf(TitleKey(), m_customTitleKey) : m_titleString,
                          m_isLocalized ? TextOf(BodyKey(), m_customBodyKey) : m_bodyString, m_flipContent,
                          m_triggerGesture == TriggerGesture::PointerClick ? k_clickExtraSeconds : 0.0f};
    RouteUIEvent(KelvoUIEventCode::OpenOverlay, BoxedArray{m_tooltipOverlay.Value(), data});
}

Rect UITooltipComponent::SourceRect() const {
    // An anchor gives a rectangle without size, so the tip lands on that point whichever way the
    // tooltip opens.
    if (m_tipAnchor) {
        const Vec2 point = m_tipAnchor->GetTransform().Position();
        return Rect::FromCorners(point, point);
    }
    // The bounds are in canvas units around the pivot. A pivot at 400 with bounds from -50 to 50
    // and a scale of 2 gives 300 to 500 pixels.
    const Vec2 pivot = GetTransform().Position();
    const float scale = GetCanvas() ? GetCanvas()->ScaleFactor() : 1.0f;
    const Rect bounds = GetRect().Bounds();
    return Rect::FromCorners(pivot + bounds.Min() * scale, pivot + bounds.Max() * scale);
}

template <class Handler>
Handler* UITooltipComponent::HandlerBeneath() const {
    Handler* handler = Beneath() ? Beneath()->GetComponent<Handler>() : nullptr;
    // The search can find this very component when the control sits on the same object; passing
    // the event on would then call itself without end.
    return handler != this ? handler : nullptr;
}

void UITooltipComponent::OnPointerDown(const PointerEvent& a_event) {
    if (Beneath()) Beneath()->OnPointerDown(a_event);
    if (m_triggerGesture == TriggerGesture::PointerDown) TriggerTooltip();
}

void UITooltipComponent::OnPointerClick(const PointerEvent& a_event) {
    if (auto* handler = HandlerBeneath<ClickHandler>()) handler->OnPointerClick(a_event);
    if (m_triggerGesture == TriggerGesture::PointerClick) TriggerTooltip();
}

void UITooltipComponent::OnPointerUp(const PointerEvent& a_event) {
    if (Beneath()) Beneath()->OnPointerUp(a_event);
}

void UITooltipComponent::OnPointerEnter(const PointerEvent& a_event) {
    if (Beneath()) Beneath()->OnPointerEnter(a_event);
}

void UITooltipComponent::OnPointerExit(const PointerEvent& a_event) {
    if (Beneath()) Beneath()->OnPointerExit(a_event);
}

void UITooltipComponent::OnSelect() {
    if (Beneath()) Beneath()->OnSelect();
}

void UITooltipComponent::OnDeselect() {
    if (Beneath()) Beneath()->OnDeselect();
}

void UITooltipComponent::OnMove(Vec2 a_direction) {
    if (Beneath()) Beneath()->OnMove(a_direction);
}

void UITooltipComponent::OnSubmit() {
    if (auto* handler = HandlerBeneath<SubmitHandler>()) handler->OnSubmit();
}
