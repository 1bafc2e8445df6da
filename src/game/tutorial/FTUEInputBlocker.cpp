/*
 * Fits its rectangle over a tagged element and fades its images in and out around it. Setup finds
 * the canvas and sends out a search for the tag; elements answer through OnFoundTarget, which
 * settles conflicts and moves the rectangle. OnUpdate then follows the target if asked to and
 * drives the fade. When the canvas is disabled, m_state falls back to false, so the next canvas
 * change starts the set-up again.
 */
#include "game/tutorial/FTUEInputBlocker.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "ui/controls/GestureController.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenBase.h"

REGISTER_TYPE(FTUEInputBlocker);

void FTUEInputBlocker::Describe(Fields<FTUEInputBlocker>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_targetTagName).FIELD(m_customTag).FIELD(m_onFrameUpdate).FIELD(m_color);
    a_fields.FIELD(m_padding).FIELD(m_fadeCurveType).FIELD(m_fadeInDuration).FIELD(m_fadeOutDuration).FIELD(m_images);
}

void FTUEInputBlocker::OnEnable() {
    UIComponent::OnEnable();
    // Inside a panel that was hidden when its overlay opened, it has not heard of the canvas.
    if (!m_state) ScheduleSetup();
}

void FTUEInputBlocker::OnCanvasChanged() {
    if (!m_state) {
        SetEnabled(true);
        ScheduleSetup();
    } else if (m_canvas) {
        m_state = m_canvas->IsEnabled();
        SetEnabled(m_state);
    }
    // Taking the target away in the same step means that the fade out starts once, and only if
    // there was a target.
    if (!m_state && std::exchange(m_target, nullptr)) StartFade(Fade::Out);
}

void FTUEInputBlocker::ScheduleSetup() {
    // OnEnable and OnCanvasChanged can both ask for a set-up; stopping the earlier routine leaves
    // one pending.
    m_setupRoutine.Stop();
    if (Object().IsActiveInHierarchy()) m_setupRoutine = StartRoutine(SetupWhenScreensHaveLoaded());
}

Routine FTUEInputBlocker::SetupWhenScreensHaveLoaded() {
    constexpr int k_maxFramesToWait = 100;
    // The wait is bounded: after 100 frames the set-up goes ahead even if screens are still
    // awaited.
    for (int frame = 0; frame < k_maxFramesToWait && GestureController::WaitingForScreens(); ++frame) {
        co_await NextFrame();
    }
    co_await EndOfFrame();
    Setup();
}

void FTUEInputBlocker::ChangeTarget(UITagNamesClass a_tag, std::string a_customTagName) {
    m_targetTagName = std::move(a_tag);
    m_customTag = std::move(a_customTagName);
    Setup();
}

void FTUEInputBlocker::Setup() {
    if (!m_canvas && !m_images.empty() && m_images.front()) m_canvas = m_images.front()->GetCanvas();
    if (!m_canvas) m_canvas = GetCanvas();
    // m_state is still untouched here, so a later enable or canvas change can try again.
    if (!m_canvas || !m_canvas->IsEnabled()) return;

    m_state = true;
    if (Tag() == UITagNames::None || (Tag() == UITagNames::Custom && m_customTag.empty())) return;
    FindTarget();
    // The target is checked right after the search, so an element has to answer while the event is
    // being routed to avoid this error.
    if (!m_target) Log::Error("Unable to find target with UITag: {0}, {1}", m_customTag, Tag());
}

void FTUEInputBlocker::FindTarget() {
    m_target = nullptr;
    // The fade is set to In before the search because OnFoundTarget does not move the rectangle
    // during a fade out.
    StartFade(Fade::In);
    const std::string text = Tag() == UITagNames::Custom ? m_customTag : EnumName(Tag());
    RouteUIEvent(KelvoUIEventCode::FindUITag, BoxedArray{text, this});
}

void FTUEInputBlocker::OnFoundTarget(UIRect& a_target, const std::string& /*a_tag*/) {
    if (m_target && ResolveTagConflict(a_target)) return;
    m_target = &a_target;
    if (m_fade != Fade::Out) MoveTo(a_target);
}

// An offered element on an open screen wins; failing that, a present one on an open screen stays.
// If neither screen is open, the newcomer wins, unless the present target belongs to no screen and
// the newcomer does.
bool FTUEInputBlocker::ResolveTagConflict(const UIRect& a_target) const {
    const auto* present = m_target->GetComponentInParent<KelvoScreenBase>();
    const auto* offered = a_target.GetComponentInParent<KelvoScreenBase>();
    if (offered && offered->IsOpen()) return false;
    return present ? present->IsOpen() : offered != nullptr;
}

void FTUEInputBlocker::MoveTo(const UIRect& a_target) {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return;
    const Vec2 window = canvas->PixelRect().Size();
    const auto corners = a_target.WorldCorners();
    UIRect& rect = GetRect();
    rect.SetPivot(Vec2(0.5f));
    // Opposite corners become fractions of the window: (100, 200) and (300, 400) in 1000 by 2000
    // give anchors (0.1, 0.1) and (0.3, 0.2). The offsets then add the padding on each side.
    rect.SetAnchors(Vec2(corners[0]) / window, Vec2(corners[2]) / window);
    rect.SetOffsets(-m_padding, m_padding);
    m_targetVersion = a_target.Version();
}

void FTUEInputBlocker::OnUpdate() {
    const bool follows = m_onFrameUpdate && m_fade != Fade::Out && m_target;
    if (follows && m_target->Version() != m_targetVersion) MoveTo(*m_target);
    // Without a target the start keeps moving to the present, which holds the fade in at its
    // beginning until one is found.
    if (m_fade == Fade::In && !m_target) m_fadeStart = Time::Unscaled();
    UpdateFade();
}

void FTUEInputBlocker::StartFade(Fade a_fade) {
    m_fade = a_fade;
    m_fadeStart = Time::Unscaled();
    UpdateFade();
}

void FTUEInputBlocker::UpdateFade() {
    if (m_fade == Fade::None) return;
    const float duration = m_fade == Fade::In ? m_fadeInDuration : m_fadeOutDuration;
    const auto elapsed = static_cast<float>(Time::Unscaled() - m_fadeStart);
    // A duration of zero or less counts as finished at once, which also avoids the division.
    const float progress = duration > 0.0f ? Clamp01(elapsed / duration) : 1.0f;
    const float eased = CurveUtils::ApplyCurve(m_fadeCurveType, progress);
    for (const Handle<KelvoImage>& image : m_images) {
        // The fade scales the colour's own alpha: at 0.5, a half-eased fade in gives 0.25.
        if (image) image->SetColor(m_color.WithAlpha(m_color.a * (m_fade == Fade::In ? eased : 1.0f - eased)));
    }

    if (progress < 1.0f) return;
    if (std::exchange(m_fade, Fade::None) == Fade::In) return;
    // A finished fade out prepares the next fade in. A target found meanwhile has not been moved
    // to yet, so that happens now, while the images are clear.
    StartFade(Fade::In);
    if (m_target) MoveTo(*m_target);
}
