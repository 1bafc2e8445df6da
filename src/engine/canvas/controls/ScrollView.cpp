/*
 * Moves the content inside its parent, the viewport, by drag, wheel, scrollbar or code. Input
 * moves it at once; OnLateUpdate then lets it coast or measures the speed of the drag, refreshes
 * the scrollbars and reports a changed position. Limits gives the range of anchored positions used
 * for clamping and for the normalized position. Viewport() is null without content or a parent, so
 * the public methods and event handlers test it before they touch m_content or call Limits.
 */
#include "engine/canvas/controls/ScrollView.h"

#include <utility>

#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(ScrollView);

namespace {

constexpr float k_restingSpeed = 1.0f;
constexpr float k_restingDistance = 0.05f;

Vec2 Overshoot(Vec2 a_position, const Rect& a_limits) {
    return a_position - glm::clamp(a_position, a_limits.Min(), a_limits.Max());
}

/// Gives way less and less, and never by more than the view's size.
Vec2 Resist(Vec2 a_overshoot, Vec2 a_viewSize) {
    const Vec2 size = glm::max(a_viewSize, 1.0f);
    // In a view of 100, dragging 100 too far gives about 35 and dragging 400 too far about 69.
    return glm::sign(a_overshoot) * size * (1.0f - 1.0f / (glm::abs(a_overshoot) * 0.55f / size + 1.0f));
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& a_fields) {
    a_fields.Base<Component>().FIELD(m_content).FIELD(m_horizontal).FIELD(m_vertical).FIELD(m_movement);
    a_fields.FIELD(m_elasticity).FIELD(m_inertia).FIELD(m_decelerationRate).FIELD(m_wheelStep);
    a_fields.FIELD(m_horizontalScrollbar).FIELD(m_verticalScrollbar).FIELD(m_onValueChanged);
}

UIRect* ScrollView::Viewport() const {
    return m_content ? m_content->ParentRect() : nullptr;
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!Viewport()) return {};
    const Rect limits = Limits();
    const Vec2 position = m_content->AnchoredPosition();
    // The range runs from Max to Min, so 0 shows the content's left or bottom end and 1 its right
    // or top end.
    return {InverseLerp(limits.Max().x, limits.x, position.x), InverseLerp(limits.Max().y, limits.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Axis a_axis, float a_position) {
    if (!Viewport()) return;
    // Limits reads the current sizes, so the layout has to be brought up to date first.
    LayOutNow(Object());
    const int i = IndexOf(a_axis);
    Vec2 position = m_content->AnchoredPosition();
    position[i] = Lerp(Limits().Max()[i], Limits().Min()[i], a_position);
    m_content->SetAnchoredPosition(position);
    m_velocity[i] = 0.0f;
}

void ScrollView::Reveal(const UIRect& a_item) {
    const UIRect* viewport = Viewport();
    if (!viewport) return;
    LayOutNow(Object());
    const auto low = viewport->ScreenToLocal(a_item.ScreenBounds().Min());
    const auto high = viewport->ScreenToLocal(a_item.ScreenBounds().Max());
    if (!low || !high) return;
    const Rect view = viewport->Bounds();
    // Adds what the item lacks at each edge: in a view from 0 to 100, an item from -30 to -10
    // moves the content by 30, and one already inside moves it by 0.
    MoveContent(m_content->AnchoredPosition() + glm::max(view.Min() - *low, 0.0f) + glm::min(view.Max() - *high, 0.0f));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& a_event) {
    const auto point = Viewport() ? Viewport()->ScreenToLocal(a_event.position) : std::nullopt;
    m_dragging = point.has_value();
    // Keeps the distance between content and pointer, so that the content does not jump when the
    // drag starts.
    if (point) m_grabOffset = m_content->AnchoredPosition() - *point;
}

void ScrollView::OnDrag(const PointerEvent& a_event) {
    const auto point = m_dragging && Viewport() ? Viewport()->ScreenToLocal(a_event.position) : std::nullopt;
    if (!point) return;
    // Worked out from the pointer rather than the current position, so that resistance does not
    // build up from one event to the next.
    const Vec2 wanted = *point + m_grabOffset;
    const Vec2 overshoot = m_movement == ScrollMovement::Unrestricted ? Vec2() : Overshoot(wanted, Limits());
    const Vec2 given = m_movement == ScrollMovement::Elastic ? Resist(overshoot, Viewport()->Size()) : Vec2();
    MoveContent(wanted - overshoot + given);
}

void ScrollView::OnWheel(const PointerEvent& a_event) {
    if (!Viewport() || m_dragging) return;
    // Most wheels turn one way only, which must serve a view that moves the other way too.
    const Vec2 notches = m_vertical ? -a_event.wheel : Vec2(a_event.wheel.y - a_event.wheel.x, 0.0f);
    const Vec2 wanted = m_content->AnchoredPosition() + notches * m_wheelStep;
    MoveContent(m_movement == ScrollMovement::Unrestricted ? wanted : wanted - Overshoot(wanted, Limits()));
    StopMovement();
}

void ScrollView::OnCreate() {
    UIComponent::OnCreate();
    const auto follow = [this](const Handle<Scrollbar>& a_bar, Axis a_axis) {
        if (!a_bar) return;
        a_bar->OnValueChanged().Add(this, [this, a_axis](float a_value) { SetNormalizedPosition(a_axis, a_value); });
    };
    follow(m_horizontalScrollbar, Axis::Horizontal);
    follow(m_verticalScrollbar, Axis::Vertical);
}

void ScrollView::OnStart() {
    LayOutNow(Object());
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!Viewport() || seconds <= 0.0f) return;
    if (!m_dragging) {
        Coast(seconds);
    } else if (m_inertia) {
        // Blends in about a third of the measured speed per frame at 60 frames a second, so that a
        // single uneven frame does not decide how the content coasts.
        m_velocity = Lerp(m_velocity, (m_content->AnchoredPosition() - m_lastPosition) / seconds, seconds * 20.0f);
    }
    UpdateScrollbars();
    const Vec2 position = m_content->AnchoredPosition();
    if (std::exchange(m_lastPosition, position) != position) m_onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
    m_dragging = false;
    StopMovement();
    UIComponent::OnDisable();
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport()->Bounds();
    const Rect content = m_content->Bounds();
    const Vec2 toAnchored = m_content->AnchoredPosition() - Vec2(m_content->GetTransform().LocalPosition());
    // For a view from 0 to 100 and content from 0 to 300, low is -200 and high is 0. Content only
    // 60 long gives 40 and 0, the wrong way round, so both become one position between them, set
    // by the content's fixed point.
    Vec2 low = toAnchored + view.Max() - content.Max();
    Vec2 high = toAnchored + view.Min() - content.Min();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const int i = IndexOf(axis);
        if (low[i] > high[i]) low[i] = high[i] = Lerp(high[i], low[i], m_content->FixedPoint(axis));
    }
    return Rect::FromCorners(low, high);
}

void ScrollView::MoveContent(Vec2 a_position) {
    const Vec2 now = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition({m_horizontal ? a_position.x : now.x, m_vertical ? a_position.y : now.y});
}

void ScrollView::Coast(float a_seconds) {
    Vec2 position = m_content->AnchoredPosition() + m_velocity * a_seconds;
    const Vec2 overshoot = m_movement == ScrollMovement::Unrestricted ? Vec2() : Overshoot(position, Limits());
    const bool springs = m_movement == ScrollMovement::Elastic && m_elasticity > 0.0f;
    // The share of the overshoot left after this frame: an elasticity of 0.1 and 0.02 seconds give
    // about 0.82, so 50 shrinks to 41. Without a spring it is 0, which removes the overshoot and
    // the speed outside the limits at once.
    const float overshootLeft = springs ? std::exp(-a_seconds / m_elasticity) : 0.0f;
    for (int i = 0; i < 2; ++i) {
        const bool outside = std::abs(overshoot[i]) > k_restingDistance;
        if (outside) position[i] -= overshoot[i] * (1.0f - overshootLeft);
        m_velocity[i] *= outside ? std::pow(overshootLeft, 3.0f) : std::pow(Clamp01(m_decelerationRate), a_seconds);
        if (std::abs(m_velocity[i]) < k_restingSpeed) m_velocity[i] = 0.0f;
    }
    MoveContent(position);
}

void ScrollView::UpdateScrollbars() const {
    const Vec2 shown = Viewport()->Size() / glm::max(m_content->Size(), 1.0f);
    for (const auto& [bar, i] : {std::pair(m_horizontalScrollbar.Get(), 0), std::pair(m_verticalScrollbar.Get(), 1)}) {
        if (!bar) continue;
        // A bar is hidden when the content fits; stopping just short of 1 allows for rounding.
        bar->Object().SetActive(shown[i] < 0.999f);
        bar->SetSize(shown[i]);
        // A notification would reach SetNormalizedPosition through the listener added in OnCreate,
        // and that would stop the coasting.
        bar->SetValueWithoutNotify(NormalizedPosition()[i]);
    }
}
