/*
 * Moves the content each frame, from input, automatic scrolling, inertia and the pull at the ends.
 * OnUpdate fixes the order: input, then a drag or a step of automatic scrolling, then forces, then
 * recycling, then bounds. CheckBounds leaves its elastic force and end flags for the next frame,
 * where UpdateForces and StepAutoScroll read them. The scroll speed is shared too: a drag sets it,
 * automatic scrolling builds it up, and inertia wears it down.
 */
#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/events/UIEvents.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/host/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/controls/GestureController.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/lists/KelvoScrollRect.h"

namespace {

constexpr double k_wheelHoldSeconds = 0.1;

}  // namespace

bool KelvoScrollRect::CanMove() const {
    return m_isSetup && !m_isShort && !m_itemList.empty();
}

void KelvoScrollRect::OnUpdate() {
    if (!CanMove() || !m_graphic || !m_graphic->GetCanvas()) return;
    if (m_isDragging && !GestureController::CanDrag()) StopDrag();
    UpdateInput();
    UpdateDrag();
    UpdateForces();
    const std::uint32_t version = m_components.m_content->Version();
    // Recycling is skipped while the content's version stands still. A shift made by CheckBounds
    // below is noticed in the next frame.
    if (std::exchange(m_wrappedVersion, version) != version) CheckWrapping();
    CheckBounds();
}

void KelvoScrollRect::OnCanvasChanged() {
    if (m_hasGraphic && !m_graphic) m_graphic = GetComponentInChildren<Graphic>();
    m_hasGraphic = bool(m_graphic);
    if (!m_hasGraphic) return;
    const bool isLive = KelvoUIUtils::IsLive(m_graphic.Get());
    if (m_graphic->IsActiveAndEnabled()) SetEnabled(isLive);
    if (IsEnabled() && isLive) return;
    // Drag and speed are both dropped, so the list does not coast on when its canvas comes back.
    StopDrag();
    m_scrollSpeed = 0.0f;
}

void KelvoScrollRect::UpdateInput() {
    const Input& input = Input::Current();
    if (input.WasPressed(Key::Mouse0) && DoesRaycastHitThisCanvas()) StartDrag();
    TurnWheel(input.WheelMovement().y);
    // The release is handled after the press, so a click within a single frame does not leave a
    // drag running.
    if (input.WasReleased(Key::Mouse0)) StopDrag();
}

void KelvoScrollRect::TurnWheel(float a_notches) {
    if (a_notches == 0.0f || std::isnan(a_notches)) {
        if (m_isScrollWheeling) StopWheelScroll();
        return;
    }
    if (m_isAutoScrolling || !m_scrollable) return;
    StartWheelScroll();
    // A list that is still moving takes the wheel even after the pointer has left it.
    if (std::abs(m_scrollSpeed) <= 1.0f && !IsPointerInHitZone()) return;
    m_scrollWheelTimer = Time::Unscaled() + k_wheelHoldSeconds;
    // On a vertical list one notch of 20 units becomes Drag(-20), which lowers the content and
    // shows earlier entries.
    Drag(Flip(a_notches * m_advanced.m_scrollWheelSensitivity));
}

bool KelvoScrollRect::IsPointerInHitZone() const {
    const Handle<UIRect>& zone = m_advanced.m_overrideHitZone ? m_advanced.m_overrideHitZone : m_components.m_viewport;
    return zone && zone->ContainsScreenPoint(Input::Current().PointerPosition());
}

bool KelvoScrollRect::DoesRaycastHitThisCanvas() const {
    if (!m_scrollable || !IsPointerInHitZone()) return false;
    const auto hits = UIEvents::Raycast(Input::Current().PointerPosition());
    // A press that hits nothing counts as the list's own. Otherwise the front hit must share its
    // canvas's sorting order, so that a window above keeps its presses.
    return hits.empty() || hits.front().sortingOrder == m_graphic->GetCanvas()->SortingOrder();
}

void KelvoScrollRect::StartDrag() {
    if (m_isAutoScrolling || !m_scrollable) return;
    m_totalDragDistance = 0.0f;
    m_lastMousePosition = Input::Current().PointerPosition();
    m_isDragging = true;
    m_isFocusMovement = false;
}

void KelvoScrollRect::StopDrag() {
    // Automatic scrolling keeps the items deaf to presses for its whole run, so ending a drag must
    // not undo that.
    if (m_contentGroup && !m_isAutoScrolling && m_scrollable) m_contentGroup->SetBlocksRaycasts(true);
    m_isDragging = false;
}

void KelvoScrollRect::UpdateDrag() {
    if (m_isAutoScrolling) return StepAutoScroll();
    if (!m_isDragging) return;
    const Vec2 pointer = Input::Current().PointerPosition();
    const float amount = m_advanced.m_scrollSensitivity * OnAxis(pointer - std::exchange(m_lastMousePosition, pointer));
    if (Time::UnscaledDelta() > 0.0f) m_scrollSpeed = amount / Time::UnscaledDelta();
    m_totalDragDistance += std::abs(amount);
    // The distance adds up in both directions, so going back to the start does not turn a long
    // drag into a click again.
    if (m_contentGroup && m_totalDragDistance > m_advanced.m_dragDisableThreshold)
        m_contentGroup->SetBlocksRaycasts(false);
    Drag(amount);
}

void KelvoScrollRect::Drag(float a_amount) {
    if (std::isnan(a_amount) || !Content()) return;
    ShiftContent(Flip(a_amount));
    OnItemsPositionChanged();
}

void KelvoScrollRect::UpdateForces() {
    if (!m_advanced.m_inertia || m_isDragging) return;
    float amount = 0.0f;
    if (std::abs(m_scrollSpeed) > 1.0f || std::abs(m_elasticForce) > 1.0f) {
        // At the default rate each frame takes 0.25 * 0.135, about 3.4 percent: a speed of 600
        // falls to about 580.
        m_scrollSpeed *= std::max(1.0f - 0.25f * m_advanced.m_decelerationRate, 0.0f);
        if (Time::Unscaled() > m_scrollWheelTimer) {
            // The elastic force acts as an extra speed and is not stored in m_scrollSpeed, so the
            // pull fades as the gap closes.
            amount = (m_scrollSpeed + m_elasticForce) * Time::UnscaledDelta();
            Drag(amount);
        }
    }
    if (!m_isUsingForce) {
        if (std::abs(amount) > 0.0f) ForcesStarted();
    } else if (std::abs(amount) < m_advanced.m_underForcesThreshold) {
        ForcesStopped();
    }
}

void KelvoScrollRect::CheckBounds() {
    m_hitMinBounds = m_hitMaxBounds = false;
    m_elasticForce = 0.0f;
    // A subclass's hook may have changed the count earlier in this frame.
    if (!CanMove()) return;
    const ScrollMovement movement = m_isFocusMovement ? ScrollMovement::Clamped : m_advanced.m_movementType;
    if (!m_isLooped && movement != ScrollMovement::Unrestricted) CheckEnds(movement);
    const float offset = ContentOffset();
    // Large coordinates lose float precision, so content and items trade a fixed distance. An
    // offset of -33000 becomes -232, the items move back by 32768, and nothing shifts on screen.
    if (!m_isAutoScrolling && std::abs(offset) > k_rezeroThreshold)
        RezeroTranslate(ToVector(-Sign(offset) * k_rezeroThreshold));
}

void KelvoScrollRect::CheckEnds(ScrollMovement a_movement) {
    const KelvoScrollerItem& first = *m_itemList.front();
    const float startGap = m_padding - LeadingEdge(first);
    // With a padding of 10 and the first entry's edge at 60, the gap is -50: the content must go
    // back by 50.
    m_hitMinBounds = first.Index() <= 0 && startGap < 0.0f;
    if (m_hitMinBounds) CloseGap(startGap, a_movement);

    const KelvoScrollerItem& last = *m_itemList.back();
    const float endGap = ViewportLength() - m_padding - TrailingEdge(last);
    m_hitMaxBounds = last.Index() >= m_numberOfItems - 1 && endGap > 0.0f;
    if (m_hitMaxBounds) CloseGap(endGap, a_movement);
}

void KelvoScrollRect::CloseGap(float a_gap, ScrollMovement a_movement) {
    if (a_movement == ScrollMovement::Clamped) return ShiftContent(a_gap);
    m_elasticForce = Flip(a_gap) * m_advanced.m_elasticConstant;
    if (std::abs(a_gap) <= m_advanced.m_elasticBuffer) return;
    // With a buffer of 150, a gap of -200 moves the content by -50 at once and leaves 150 for the
    // elastic force.
    ShiftContent(a_gap - Sign(a_gap) * m_advanced.m_elasticBuffer);
    m_scrollSpeed = 0.0f;
}

void KelvoScrollRect::RezeroTranslate(Vec2 a_correction) const {
    UIRect& content = *m_components.m_content;
    content.SetAnchoredPosition(content.AnchoredPosition() + a_correction);
    for (const auto& item : m_itemList)
        item->GetRect().SetAnchoredPosition(item->GetRect().AnchoredPosition() - a_correction);
}

void KelvoScrollRect::Snap(float a_focus) {
    if (!Setup() || !CanMove() || std::isnan(a_focus)) return;
    // The upper limit keeps rounding within the list: of 10 entries, 9.4 still rounds to 9, where
    // 9.5 would give 10.
    const float focus = Clamp(a_focus, 0.0f, m_numberOfItems - 0.6f);
    const int index = RoundToInt(focus);
    KelvoScrollerItem& item = *m_itemList.front();
    SetItemIndex(item, index);
    Place(item, 0.0f);
    const auto others = m_itemList.begin() + 1;
    const auto half = others + (m_itemCount - 1) / 2;
    // In a pool of 7, three items go before the focused one and three after it. RebuildScroller
    // shifts the split where an end has too few entries.
    RebuildScroller({item}, {half, m_itemList.end()}, {others, half});
    if (index == 0) {
        m_components.m_content->SetAnchoredPosition(m_anchoredPosition + ToVector(m_padding));
    } else {
        SetContentOffset(SnapOffset(LengthOf(item), focus - index));
    }
    OnItemsPositionChanged();
    // Until a drag or an automatic scroll begins, CheckBounds then corrects a gap at an end at
    // once instead of easing it back.
    if (index != 0) m_isFocusMovement = true;
}

float KelvoScrollRect::SnapOffset(float a_itemLength, float a_fraction) const {
    const float shift = a_fraction * a_itemLength;
    const float viewport = ViewportLength();
    switch (m_snap) {
        // A viewport of 500, an item of 100 and a fraction of 0.25 give 200 - 25 = 175.
        case SnapType::Center: return (viewport - a_itemLength) / 2 - shift;
        case SnapType::Left: return m_isHorizontal ? m_padding + shift : 0.0f;
        case SnapType::Right: return m_isHorizontal ? viewport - a_itemLength - m_padding - shift : 0.0f;
        case SnapType::Top: return m_isHorizontal ? 0.0f : m_padding + shift;
        case SnapType::Bottom: return m_isHorizontal ? 0.0f : viewport / 2 - a_itemLength - m_padding - shift;
    }
    return 0.0f;
}

void KelvoScrollRect::AutoScroll(float a_focus) {
    if (!Setup() || !CanMove()) return;
    m_autoScrollTarget = Clamp(a_focus, 0.0f, m_numberOfItems - 1.0f);
    StartAutoScroll();
}

void KelvoScrollRect::StopAutoScroll() {
    SetAutoScrolling(false);
    m_scrollSpeed = 0.0f;
}

void KelvoScrollRect::SetAutoScrolling(bool a_autoScrolling) {
    m_isAutoScrolling = a_autoScrolling;
    m_isDragging = m_isFocusMovement = false;
    if (m_contentGroup) m_contentGroup->SetBlocksRaycasts(!a_autoScrolling);
}

void KelvoScrollRect::StepAutoScroll() {
    // The list may have shrunk meanwhile.
    const int target = std::min(FloorToInt(m_autoScrollTarget), m_numberOfItems - 1);
    const int first = m_itemList.front()->Index();
    const int last = m_itemList.back()->Index();
    // In a looped pool that spans the seam, such as 8, 9, 0, 1, the first index is above the last
    // and comparing proves nothing, so the pool is searched instead.
    const bool isOutside = first < last && (target < first || target > last);
    const std::optional<Steering> steering = isOutside ? SteerFromOutside(target) : SteerWithinPool(target);
    if (!steering) return;

    const float seconds = Time::UnscaledDelta();
    m_scrollSpeed +=
        m_advanced.m_autoscroll.m_autoscrollForce * steering->strength * Flip(steering->direction) * seconds;
    Drag(m_scrollSpeed * seconds);
    // An entry near an end cannot reach the middle, so hitting the end that the scroll heads for
    // finishes it too.
    if (steering->hasArrived || (steering->direction > 0.0f ? m_hitMinBounds : m_hitMaxBounds)) StopAutoScroll();
}

std::optional<KelvoScrollRect::Steering> KelvoScrollRect::SteerFromOutside(int a_target) {
    const int first = m_itemList.front()->Index();
    const int last = m_itemList.back()->Index();
    const bool isBefore = a_target < first;
    const int threshold = m_advanced.m_autoscroll.m_autoscrollTeleportThresh;
    if (threshold > 0 && std::abs((isBefore ? first : last) - m_autoScrollTarget) > threshold) {
        // Stopping comes first because it clears the focus flag that Snap may set.
        StopAutoScroll();
        Snap(m_autoScrollTarget);
        return std::nullopt;
    }
    const int distance = std::abs(a_target - last);
    // Of 10 looped entries with 2 last in the pool, entry 9 is 7 away forwards but 3 backwards, so
    // the direction is reversed.
    const bool goesRound = m_isLooped && m_numberOfItems - distance < distance;
    return Steering{isBefore != goesRound ? 1.0f : -1.0f};
}

std::optional<KelvoScrollRect::Steering> KelvoScrollRect::SteerWithinPool(int a_target) {
    if (const KelvoScrollerItem* item = FindItem(a_target)) {
        const AutoscrollBlock& settings = m_advanced.m_autoscroll;
        const float gap = (ViewportLength() - LengthOf(*item)) / 2 - LeadingEdge(*item);
        // At 25 units from the middle with a limit of 100, the force falls to a quarter and the
        // next line takes 0.75 * 0.2 = 15 percent off the speed, which curbs overshooting.
        const float strength = Clamp01(std::abs(gap) / std::max(settings.m_autoscrollNearLimit, 1.0f));
        m_scrollSpeed -= (1.0f - strength) * m_scrollSpeed * settings.m_autoscrollNearDamping;
        return Steering{Sign(gap), strength, std::abs(gap) < 1.0f && std::abs(m_scrollSpeed) < 1.0f};
    }
    // With the pool across the seam, entries up to the middle of the list are sought forwards and
    // later ones backwards.
    if (m_isLooped) return Steering{a_target <= m_numberOfItems / 2 ? -1.0f : 1.0f};
    Log::Error("Unable to reach autoscroll target! ({0})", KelvoUIUtils::GetComponentPath(*this));
    StopAutoScroll();
    return std::nullopt;
}
