/*
 * Sizes, fills and reorders the item pool, keeping the items' indices and positions in step. Setup
 * succeeds once and goes through BuildPool, which measures the template, makes the items and then
 * settles whether the list is short. Later, CheckWrapping picks the items that have left the view
 * and RebuildScroller strings them onto the other end, as it also does for new items and for Snap.
 * The pool stays in order along the list, so its front and back tell which entries are covered,
 * and m_lastSafeIndex remembers the front for a restart.
 */
#include "ui/lists/KelvoScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "ui/drivers/KelvoAnimatedUI.h"
#include "ui/helpers/KelvoUIUtils.h"

using KelvoUIUtils::FindAllBelow;
using KelvoUIUtils::Present;

namespace {

/// Hands all but the first few to the end of the other list.
template <class List>
void MoveSurplus(List& a_from, int a_keep, List& a_to) {
    // The clamp admits counts outside the list: with 3 items, keeping 7 moves none and keeping -1
    // moves them all.
    const auto surplus = a_from.begin() + Clamp<std::ptrdiff_t>(a_keep, 0, std::ssize(a_from));
    a_to.insert(a_to.end(), surplus, a_from.end());
    a_from.erase(surplus, a_from.end());
}

}  // namespace

REGISTER_TYPE(KelvoScrollRect);

void KelvoScrollRect::ScrollerComponentsBlock::Describe(Fields<ScrollerComponentsBlock>& a_fields) {
    a_fields.FIELD(m_viewport).FIELD(m_maskRect).FIELD(m_content);
}

void KelvoScrollRect::AutoscrollBlock::Describe(Fields<AutoscrollBlock>& a_fields) {
    a_fields.FIELD(m_autoscrollForce).FIELD(m_autoscrollNearLimit).FIELD(m_autoscrollNearDamping);
    a_fields.FIELD(m_autoscrollTeleportThresh);
}

void KelvoScrollRect::ScrollerAdvancedBlock::Describe(Fields<ScrollerAdvancedBlock>& a_fields) {
    a_fields.FIELD(m_itemBuffer).FIELD(m_dragDisableThreshold).FIELD(m_movementType).FIELD(m_elasticBuffer);
    a_fields.FIELD(m_elasticConstant).FIELD(m_inertia).FIELD(m_decelerationRate).FIELD(m_scrollSensitivity);
    a_fields.FIELD(m_startPosition).FIELD(m_scrollWheelSensitivity).FIELD(m_resetFocusOnEnable);
    a_fields.FIELD(m_overrideHitZone).FIELD(m_shortAlignment).FIELD(m_selectedIndex).FIELD(m_underForcesThreshold);
    a_fields.FIELD(m_autoscroll);
}

void KelvoScrollRect::Describe(Fields<KelvoScrollRect>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_type).FIELD(m_snap).FIELD(m_isLooped).FIELD(m_isMasked).FIELD(m_itemTemplate);
    a_fields.FIELD(m_spacing).FIELD(m_padding).FIELD(m_numberOfItems).FIELD(m_startingFocus).FIELD(m_scrollable);
    a_fields.FIELD(m_advanced).FIELD(m_components);
    a_fields.METHOD(SetItemCount).METHOD(Snap).METHOD(AutoScroll).METHOD(ResetPosition);
}

void KelvoScrollRect::OnStart() {
    UIComponent::OnStart();
    if (m_itemTemplate) return;
    Log::Error(
        "No item template was set for Kelvo Scroll Rect searching for a valid template!\n"
        "Searching is expensive! It is much better to assign the template in the Kelvo Scroll Rect directly. ({0})",
        KelvoUIUtils::GetComponentPath(*this));
    // If Setup ran without a template, it made no items, so the pool is built below as soon as one
    // is found.
    m_itemTemplate = GetComponentInChildren<KelvoScrollerItem>();
    // A screen fills its lists before their first frame.
    if (m_isSetup) BuildPool();
}

void KelvoScrollRect::OnDestroy() {
    m_itemList.clear();
    m_cachedItemList.clear();
    UIComponent::OnDestroy();
}

SceneObject* KelvoScrollRect::Content() const {
    return m_components.m_content ? &m_components.m_content->Object() : nullptr;
}

float KelvoScrollRect::ViewportLength() const {
    return m_components.m_viewport ? OnAxis(m_components.m_viewport->Size()) : 0.0f;
}

float KelvoScrollRect::ContentOffset() const {
    // A vertical list's anchored y grows upwards, so content raised by 120 has an offset of -120,
    // which brings later entries into view.
    return Flip(OnAxis(m_components.m_content->AnchoredPosition()));
}

void KelvoScrollRect::SetContentOffset(float a_along) const {
    m_components.m_content->SetAnchoredPosition(ToVector(a_along));
}

void KelvoScrollRect::ShiftContent(float a_along) const {
    UIRect& content = *m_components.m_content;
    content.SetAnchoredPosition(content.AnchoredPosition() + ToVector(a_along));
}

float KelvoScrollRect::PositionOf(const KelvoScrollerItem& a_item) const {
    return Flip(OnAxis(a_item.GetRect().AnchoredPosition()));
}

float KelvoScrollRect::LengthOf(const KelvoScrollerItem& a_item) const {
    return OnAxis(a_item.GetRect().Size());
}

float KelvoScrollRect::ScaleOf(const KelvoScrollerItem& a_item) const {
    return OnAxis(a_item.GetTransform().LocalScale());
}

float KelvoScrollRect::TrailingEdge(const KelvoScrollerItem& a_item) const {
    return LeadingEdge(a_item) + LengthOf(a_item) * ScaleOf(a_item);
}

void KelvoScrollRect::Place(const KelvoScrollerItem& a_item, float a_along) const {
    a_item.GetRect().SetAnchoredPosition(m_anchoredPosition + ToVector(a_along));
}

void KelvoScrollRect::SetItemCount(int a_count) {
    // The old count is held back so that CheckItemCount can tell growth from shrinkage. The new
    // one stays even if Setup fails, and a later successful Setup builds from it.
    m_prevNumberOfItems = std::exchange(m_numberOfItems, std::max(a_count, 0));
    if (Setup()) CheckItemCount();
}

void KelvoScrollRect::RefreshContent() {
    for (KelvoScrollerItem* item : Present(m_itemList)) SetItemIndex(*item, item->Index());
}

void KelvoScrollRect::SetItemIndex(KelvoScrollerItem& a_item, int a_index) const {
    if (a_index < 0 || a_index >= m_numberOfItems) {
        // A spare item still takes the number, but SetIndex is not called, so it is not asked to
        // show anything.
        a_item.m_index = a_index;
        return;
    }
    a_item.SetIndex(a_index);
    // A recycled item may still be selected on behalf of its former entry, so it is deselected
    // unless its new entry is the selected one.
    if (a_index == m_selectedIndex || a_item.IsSelected()) a_item.Select(a_index == m_selectedIndex, true);
}

bool KelvoScrollRect::Setup() {
    if (m_isSetup) return true;
    m_isHorizontal = m_type == ScrollerType::Horizontal;
    m_viewportSize = ViewportLength();
    if (m_viewportSize <= k_minViewportSize) {
        Log::Warning("Unable to build Scroll Rect because the viewport is too small!");
        return false;
    }
    if (!Content()) {
        Log::Error("The scroll list {0} has no content rectangle", KelvoUIUtils::GetComponentPath(*this));
        return false;
    }
    // This must be set before ResetPosition below, which reaches Setup again through Snap and
    // would otherwise build the pool over and over.
    m_isSetup = true;
    m_contentGroup = Content()->GetComponent<CanvasGroup>();
    m_graphic = GetComponentInChildren<Graphic>();
    m_hasGraphic = bool(m_graphic);
    BuildPool();
    if (m_startingFocus > 1.0f) ResetPosition();
    return true;
}

void KelvoScrollRect::BuildPool() {
    // The order matters: the template's measurements decide how many items are made,
    // CheckItemCount needs those items, and the searches come last so that they find what the new
    // items contain.
    InitTemplate();
    CreateItems();
    CheckItemCount();
    m_canvases = FindAllBelow<Canvas>(*this);
    m_rectMasks = FindAllBelow<RectMask>(*this);
    m_animManagers = FindAllBelow<KelvoAnimatedUI>(*this);
    m_particleSystems = FindAllBelow<ParticleSystem>(*this);
}

void KelvoScrollRect::InitTemplate() {
    if (!m_itemTemplate) return;
    const int axis = IndexOf(ScrollAxis());
    const auto with = [axis](Vec2 a_vector, float a_value) {
        a_vector[axis] = a_value;
        return a_vector;
    };
    const auto holdToStart = [&](UIRect& a_rect, float a_length) {
        // With pivot and anchors at the left, or at the top where y is 1, an item's position is
        // that of its leading edge, which the placing code relies on.
        const float start = m_isHorizontal ? 0.0f : 1.0f;
        a_rect.SetAnchors(with(a_rect.AnchorMin(), start), with(a_rect.AnchorMax(), start));
        a_rect.SetPivot(with(a_rect.Pivot(), start));
        a_rect.SetSize(ScrollAxis(), a_length);
    };
    UIRect& item = m_itemTemplate->GetRect();
    m_itemLength = OnAxis(item.Size());
    m_anchoredPosition = with(item.AnchoredPosition(), 0.0f);
    holdToStart(item, m_itemLength);

    UIRect& content = *m_components.m_content;
    content.SetPivot(Vec2(0.5f));
    // Stretching comes first because holdToStart then replaces the anchors and length on the
    // scroll axis alone, leaving the other axis stretched.
    content.Stretch();
    holdToStart(content, m_viewportSize);
    SetContentOffset(m_padding);

    const float stride = m_itemLength + (m_isHorizontal ? 1.0f : 2.0f) * m_spacing;
    if (stride < 1.0f)
        Log::Error("The items of the scroll list {0} have no size", KelvoUIUtils::GetComponentPath(*this));
    // A horizontal viewport of 500 with items of 90, a spacing of 10 and a buffer of 1 gives 2 +
    // 500 / 100 = 7 items. A stride below 1 adds none, which keeps the division from running
    // towards infinity.
    m_maxItemCount = 2 * m_advanced.m_itemBuffer + (stride < 1.0f ? 0 : RoundToInt(m_viewportSize / stride));
    m_itemCount = std::max(m_maxItemCount, 3);
}

void KelvoScrollRect::CreateItems() {
    if (!m_itemTemplate) return;
    if (std::ssize(m_itemList) != m_itemCount) {
        m_itemTemplate->Object().SetActive(true);
        Items added;
        for (int position = static_cast<int>(m_itemList.size()); position < m_itemCount; ++position) {
            KelvoScrollerItem& item = MakeItem(position);
            // The first item goes straight into the pool because RebuildScroller needs at least
            // one placed item to line the others up against.
            if (position == 0) Place(item, 0.0f);
            (position == 0 ? m_itemList : added).emplace_back(item);
        }
        for (; std::ssize(m_itemList) > m_itemCount; m_itemList.pop_back()) {
            OnItemDestroyed(*m_itemList.back());
            CachedDestroy(*m_itemList.back());
        }
        RebuildScroller(m_itemList, std::move(added), {});
    }
    OnItemsPositionChanged();
    m_itemTemplate->Object().SetActive(false);
}

KelvoScrollerItem& KelvoScrollRect::MakeItem(int a_position) {
    std::erase(m_cachedItemList, Handle<KelvoScrollerItem>());
    const bool isParked = !m_cachedItemList.empty();
    KelvoScrollerItem& item = isParked ? *m_cachedItemList.back() : Instantiate(*m_itemTemplate, Content());
    if (isParked) m_cachedItemList.pop_back();
    item.Object().SetActive(true);
    item.Object().SetName(Format("{0} - Item {1}", Name(), a_position));
    item.SetDimensionChangedCallback({this, &KelvoScrollRect::OnItemDimensionsChanged});
    item.SetSelectCallback({this, &KelvoScrollRect::OnItemSelected});
    // The hook comes before the index, so a subclass can prepare the item before it shows an
    // entry. A parked item passes here again, so the hook may run more than once for the same
    // object.
    OnItemInstantiated(item);
    SetItemIndex(item, a_position);
    return item;
}

void KelvoScrollRect::CachedDestroy(KelvoScrollerItem& a_item) {
    a_item.Object().SetActive(false);
    // An item is parked only while the wanted and the parked ones together stay below the size
    // that covers the viewport. With 7 covering it and 4 wanted, up to three are parked and a
    // further one is destroyed.
    if (std::ssize(m_cachedItemList) + m_itemCount >= m_maxItemCount) return a_item.Object().Destroy();
    m_cachedItemList.emplace_back(a_item);
}

void KelvoScrollRect::CheckItemCount() {
    // A change is acted on once, though a resize comes through here again.
    const int change = m_numberOfItems - std::exchange(m_prevNumberOfItems, m_numberOfItems);
    m_itemCount = static_cast<int>(m_itemList.size());
    const bool anyActivated = ActivateItemsInUse();
    m_isShort = m_numberOfItems < m_itemCount;
    // Items that were inactive may have stale indices and positions, so bringing one back lays the
    // whole pool out again from the first entry.
    if (m_isShort || anyActivated) LayOutFromStart();
    if (m_isShort) return FitShortList();
    if (change < 0) {
        // The pool moves back by as many entries as were lost. If 7 items showed 12 to 18 of 20
        // entries and 15 remain, they now start at 12 - 5 = 7 and end at 13, within range.
        m_lastSafeIndex = std::max(m_lastSafeIndex + change, 0);
        IndexFromLastSafeIndex();
    } else if (m_itemCount < m_maxItemCount) {
        // A pool that was cut down for a small count grows again here, but not beyond what covers
        // the viewport.
        m_itemCount = std::min(m_numberOfItems, m_maxItemCount);
        CreateItems();
    }
}

bool KelvoScrollRect::ActivateItemsInUse() const {
    bool anyActivated = false;
    for (int position = 0; const KelvoScrollerItem* item : Present(m_itemList)) {
        const bool inUse = position++ < m_numberOfItems;
        anyActivated |= inUse && !item->Object().IsActiveSelf();
        item->Object().SetActive(inUse);
    }
    return anyActivated;
}

void KelvoScrollRect::LayOutFromStart() {
    SetContentOffset(m_padding);
    m_lastSafeIndex = 0;
    for (int index = 0; KelvoScrollerItem * item : Present(m_itemList)) SetItemIndex(*item, index++);
    Place(*m_itemList.front(), 0.0f);
    CloseRanksAfter(0);
}

void KelvoScrollRect::CloseRanksAfter(std::size_t a_position) const {
    for (std::size_t i = a_position + 1; i < m_itemList.size(); ++i) {
        const KelvoScrollerItem& before = *m_itemList[i - 1];
        // Each position builds on the one just set, so the items must be visited in order. The
        // item at a_position itself stays put.
        Place(*m_itemList[i], PositionOf(before) + LengthOf(before) + m_spacing);
    }
}

void KelvoScrollRect::FitShortList() {
    const KelvoScrollerItem* last = m_numberOfItems > 0 ? m_itemList[m_numberOfItems - 1].Get() : nullptr;
    const float room = m_viewportSize - (last ? PositionOf(*last) + LengthOf(*last) : 0.0f);
    // The entries do not fit, so the list has to scroll after all. The pool is cut to one item per
    // entry, which gets rid of the spares and lets the usual recycling work.
    if (last && room < m_padding) {
        m_isShort = false;
        m_itemCount = m_numberOfItems;
        return CreateItems();
    }
    // Nothing else would end these, and the items would stay deaf to presses.
    if (m_isAutoScrolling) StopAutoScroll();
    if (m_isDragging) StopDrag();
    // Two entries of 90 with a spacing of 10 end at 190, leaving 110 in a viewport of 300. Middle
    // starts them at 55, and RightOrBottom with a padding of 10 at 100; LeftOrTop keeps the offset
    // from LayOutFromStart.
    if (m_advanced.m_shortAlignment == ShortAlignment::Middle) SetContentOffset(room / 2);
    if (m_advanced.m_shortAlignment == ShortAlignment::RightOrBottom) SetContentOffset(room - m_padding);
}

void KelvoScrollRect::IndexFromLastSafeIndex() const {
    for (int index = m_lastSafeIndex; KelvoScrollerItem * item : Present(m_itemList)) {
        SetItemIndex(*item, ConstrainIndex(index++));
    }
}

KelvoScrollerItem* KelvoScrollRect::FindItem(int a_index) const {
    const auto shows = [a_index](const auto& a_item) { return a_item && a_item->Index() == a_index; };
    const auto found = std::ranges::find_if(m_itemList, shows);
    return found != m_itemList.end() ? found->Get() : nullptr;
}

void KelvoScrollRect::CheckWrapping() {
    const auto buffer = static_cast<float>(m_advanced.m_itemBuffer);
    const float overhang = m_itemLength * (buffer - 0.5f);
    // With a buffer of 1, items of 90 and a spacing of 10, an item may leave the start once its
    // trailing edge is below -45 - 10 = -55.
    const float near = -overhang - m_spacing * buffer;
    const float far = ViewportLength() + overhang + (m_isHorizontal ? 0.0f : m_spacing * buffer);
    // Inertia leaves a little speed behind, which must not hold up recycling when the wheel turns the other way.
    const float speed = std::abs(m_scrollSpeed) > 1.0f ? Flip(m_scrollSpeed) : 0.0f;
    Items unclipped = m_itemList;
    Items backClipped;
    Items frontClipped;
    for (const auto& item : m_itemList) {
        // These are asked anew for each item because unclipped shrinks during the loop. The item
        // at hand is still in it, so it is not empty here.
        const bool hasNext = m_isLooped || unclipped.back()->Index() < m_numberOfItems - 1;
        const bool hasPrevious = m_isLooped || unclipped.front()->Index() > 0;
        // Items leave the start only while the content is not moving away from it, so an item just
        // brought in there is not sent straight back.
        const bool toBack = speed <= 0.0f && hasNext && TrailingEdge(*item) < near;
        if (!toBack && !(speed >= 0.0f && hasPrevious && LeadingEdge(*item) > far)) continue;
        (toBack ? backClipped : frontClipped).push_back(item);
        std::erase(unclipped, item);
    }
    if (unclipped.size() == m_itemList.size()) return;
    // With no item left in view there is nothing to line the others up against.
    if (unclipped.empty()) return ResetToLastSafeIndex();
    RebuildScroller(std::move(unclipped), std::move(backClipped), std::move(frontClipped));
}

void KelvoScrollRect::RebuildScroller(Items a_unclipped, Items a_backClipped, Items a_frontClipped) {
    if (!m_isLooped) {
        // An end may not receive more items than it has entries left, so any surplus changes ends.
        // With 10 entries and items 7 to 9 kept, two items meant for the back find 10 - 1 - 9 = 0
        // entries there and become 6 and 5 at the front.
        MoveSurplus(a_frontClipped, a_unclipped.front()->Index(), a_backClipped);
        MoveSurplus(a_backClipped, m_numberOfItems - 1 - a_unclipped.back()->Index(), a_frontClipped);
    }
    for (const auto& item : a_frontClipped) {
        const KelvoScrollerItem& first = *a_unclipped.front();
        SetItemIndex(*item, ConstrainIndex(first.Index() - 1));
        Place(*item, PositionOf(first) - LengthOf(*item) * ScaleOf(*item) - m_spacing);
        // Each item becomes the new first one, so the next is numbered and placed from it.
        a_unclipped.insert(a_unclipped.begin(), item);
    }
    for (const auto& item : a_backClipped) {
        const KelvoScrollerItem& last = *a_unclipped.back();
        SetItemIndex(*item, ConstrainIndex(last.Index() + 1));
        Place(*item, PositionOf(last) + LengthOf(last) * ScaleOf(*item) + m_spacing);
        a_unclipped.push_back(item);
    }
    m_itemList = std::move(a_unclipped);
    m_lastSafeIndex = m_itemList.front()->Index();
}

int KelvoScrollRect::ConstrainIndex(int a_index) const {
    // This also guards the remainder by zero and the clamp's upper limit of -1 below.
    if (m_numberOfItems == 0) return 0;
    // The remainder of a negative number is negative in C++, hence the second one: of 10 entries,
    // -1 becomes 9 and 10 becomes 0.
    if (m_isLooped) return (a_index % m_numberOfItems + m_numberOfItems) % m_numberOfItems;
    // The spare items of a list that is about to be found short have no entry.
    const bool isBad = a_index >= m_numberOfItems || (a_index < 0 && m_numberOfItems >= m_itemCount);
    if (isBad) Log::Error("Bad index detected! ({0})", KelvoUIUtils::GetComponentPath(*this));
    return std::clamp(a_index, 0, m_numberOfItems - 1);
}

void KelvoScrollRect::ResetToLastSafeIndex() {
    SetContentOffset(0.0f);
    // The indices come before the rebuild, which counts outwards from the first item's index.
    IndexFromLastSafeIndex();
    Place(*m_itemList.front(), 0.0f);
    RebuildScroller({m_itemList.front()}, {}, {m_itemList.begin() + 1, m_itemList.end()});
}

void KelvoScrollRect::SetSelectedIndex(int a_index) {
    if (a_index == m_selectedIndex) return;
    Setup();
    // An entry outside the pool has no item to select. Its index is only noted, and SetItemIndex
    // selects the item that later takes the entry.
    if (KelvoScrollerItem* item = FindItem(a_index)) item->Select(true, true);
    OnItemSelected(a_index);
}

void KelvoScrollRect::OnItemSelected(int a_index) {
    m_selectedIndex = a_index;
    for (KelvoScrollerItem* item : Present(m_itemList)) {
        if (item->Index() == a_index) {
            // The item reported a change but is not selected, so the player has deselected it.
            if (!item->IsSelected()) m_selectedIndex = -1;
        } else if (item->Object().IsActiveSelf()) {
            item->Select(false, true);
        }
    }
}

void KelvoScrollRect::OnItemDimensionsChanged(KelvoScrollerItem& a_item) {
    // An item that is not yet in the pool, or no longer is, gives the position past the end, and
    // nothing moves.
    CloseRanksAfter(std::ranges::find(m_itemList, Handle(a_item)) - m_itemList.begin());
}

void KelvoScrollRect::OnRectResized() {
    if (m_isSetup && Object().IsActiveInHierarchy()) StartRoutine(FollowViewport());
}

Routine KelvoScrollRect::FollowViewport() {
    co_await EndOfFrame();
    // Several resizes in one frame each start a routine. The first to finish records the new size,
    // and the others then stop here.
    if (Approximately(ViewportLength(), m_viewportSize)) co_return;
    m_viewportSize = ViewportLength();
    BuildPool();
}

void KelvoScrollRect::SetIsMasked(bool a_masked) {
    m_isMasked = a_masked;
    CheckMask();
}

void KelvoScrollRect::CheckMask() const {
    const auto& [viewport, maskRect, content] = m_components;
    if (!viewport || !maskRect || !content) return;
    // Nothing is done when the content already has the right parent, and the mask's enabled state
    // is then left as it is.
    if (m_isMasked == (content->Object().Parent() == &maskRect->Object())) return;
    content->Object().SetParent(&(m_isMasked ? maskRect : viewport)->Object());
    Component* mask = maskRect->GetComponent<RectMask>();
    if (!mask) mask = maskRect->GetComponent<StencilMask>();
    if (mask) mask->SetEnabled(m_isMasked);
}
