#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/canvas/Geometry.h"
#include "engine/canvas/UIComponent.h"
#include "engine/canvas/controls/ScrollView.h"
#include "ui/helpers/ICloneAndDeprecate.h"
#include "ui/lists/KelvoScrollerItem.h"
#include "ui/screens/ScreenListeners.h"

class CanvasGroup;
class Graphic;

/// A scrolling list of any length, straight or looped, shown by a small pool of copies of one item: an item that leaves
/// the viewport at one end is given the next entry at the other. It does nothing until it is given a count, a selection
/// or an entry to go to. KelvoScrollRectMotion.cpp holds dragging, inertia, bounds, snapping and automatic scrolling.
///
/// Inside, lengths "along" the list grow from the first entry to the last: rightwards, or downwards.
class KelvoScrollRect : public UIComponent, public IScreenScrollList, public ICloneAndDeprecate {
public:
    NESTED_ENUM(ScrollerType, Horizontal, Vertical);
    NESTED_ENUM(SnapType, Left, Right, Top, Bottom, Center);
    NESTED_ENUM(ShortAlignment, LeftOrTop, Middle, RightOrBottom);

    struct ScrollerComponentsBlock {
        static void Describe(Fields<ScrollerComponentsBlock>& a_fields);

        Handle<UIRect> m_viewport;
        Handle<UIRect> m_maskRect;
        Handle<UIRect> m_content;  ///< give it a CanvasGroup, so that a drag does not end as a click
    };

    struct AutoscrollBlock {
        static void Describe(Fields<AutoscrollBlock>& a_fields);

        float m_autoscrollForce = 5000.0f;     ///< units a second, each second
        float m_autoscrollNearLimit = 100.0f;  ///< the distance within which the force eases off
        float m_autoscrollNearDamping = 0.2f;
        int m_autoscrollTeleportThresh = 100;  ///< a target more entries away is jumped to; 0 for never
    };

    struct ScrollerAdvancedBlock {
        static void Describe(Fields<ScrollerAdvancedBlock>& a_fields);

        int m_itemBuffer = 1;                  ///< spare items at each end
        float m_dragDisableThreshold = 40.0f;  ///< a longer drag is no click
        ScrollMovement m_movementType = ScrollMovement::Elastic;
        float m_elasticBuffer = 150.0f;  ///< the widest gap at an end
        float m_elasticConstant = 10.0f;
        bool m_inertia = true;
        float m_decelerationRate = 0.135f;  ///< a quarter of it is the share of the speed lost each frame
        float m_scrollSensitivity = 1.0f;   ///< units to a pixel dragged
        float m_startPosition = 0.0f;
        float m_scrollWheelSensitivity = 20.0f;  ///< units to a notch
        bool m_resetFocusOnEnable = false;
        Handle<UIRect> m_overrideHitZone;  ///< takes presses and the wheel in place of the viewport
        ShortAlignment m_shortAlignment = ShortAlignment::LeftOrTop;
        int m_selectedIndex = -1;
        float m_underForcesThreshold = 1.0f;  ///< units a frame
        AutoscrollBlock m_autoscroll;
    };

    static constexpr float k_minViewportSize = 5.0f;
    static constexpr float k_rezeroThreshold = 32768.0f;

    static void Describe(Fields<KelvoScrollRect>& a_fields);

    /// The number of entries. Whoever owns the data sets it, and then calls RefreshContent.
    int ItemCount() const { return m_numberOfItems; }
    void SetItemCount(int a_count);
    /// Has every pooled item show its entry anew.
    void RefreshContent();
    /// An item is never asked to show an entry that does not exist.
    void SetItemIndex(KelvoScrollerItem& a_item, int a_index) const;
    /// -1 for none.
    int SelectedIndex() const { return m_selectedIndex; }
    void SetSelectedIndex(int a_index);
    /// There are fewer entries than pooled items and all of them fit, so the list does not move.
    bool IsShort() const { return m_isShort; }

    /// Entries count from 0, and may be fractions.
    void Snap(float a_focus);
    void SnapNormalized(float a_position) { Snap(m_numberOfItems * a_position - 1.0f); }
    void ResetPosition() { Snap(m_startingFocus - 1.0f); }
    /// Glides until the entry is in the middle, or an end is reached.
    void AutoScroll(float a_focus);
    void AutoScrollNormalized(float a_position) { AutoScroll(m_numberOfItems * a_position - 1.0f); }
    /// Moves the content right or up.
    void Drag(float a_amount);
    bool Scrollable() const { return m_scrollable; }
    void SetScrollable(bool a_scrollable) { m_scrollable = a_scrollable; }

    bool IsMasked() const { return m_isMasked; }
    void SetIsMasked(bool a_masked);
    SceneObject* Content() const;
    KelvoScrollerItem* ItemTemplate() const { return m_itemTemplate.Get(); }
    void SetItemTemplate(KelvoScrollerItem* a_template) { m_itemTemplate = a_template; }
    void SetComponents(const ScrollerComponentsBlock& a_components) { m_components = a_components; }

    const std::vector<Handle<Canvas>>& Canvases() const override { return m_canvases; }
    const std::vector<Handle<RectMask>>& RectMasks() const override { return m_rectMasks; }
    const std::vector<Handle<KelvoAnimatedUI>>& AnimManagers() const override { return m_animManagers; }
    const std::vector<Handle<ParticleSystem>>& ParticleSystems() const override { return m_particleSystems; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnRectResized() override;
    void OnCanvasChanged() override;

    /// The item has joined the pool, and has no index yet.
    virtual void OnItemInstantiated(KelvoScrollerItem& /*a_item*/) {}
    /// The item is about to be parked or destroyed.
    virtual void OnItemDestroyed(KelvoScrollerItem& /*a_item*/) {}
    virtual void StartDrag();
    virtual void StopDrag();
    virtual void StartWheelScroll() { m_isScrollWheeling = true; }
    virtual void StopWheelScroll() { m_isScrollWheeling = false; }
    virtual void StartAutoScroll() { SetAutoScrolling(true); }
    virtual void StopAutoScroll();
    virtual void ForcesStarted() { m_isUsingForce = true; }
    virtual void ForcesStopped() { m_isUsingForce = false; }
    virtual void OnItemsPositionChanged() {}
    /// Also when the player deselects the entry.
    virtual void OnItemSelected(int a_index);

private:
    using Items = std::vector<Handle<KelvoScrollerItem>>;

    /// One frame's push towards the target of an automatic scroll.
    struct Steering {
        float direction;  ///< along the list
        float strength = 1.0f;
        bool hasArrived = false;
    };

    // Geometry.
    Axis ScrollAxis() const { return m_isHorizontal ? Axis::Horizontal : Axis::Vertical; }
    /// Turns a length to the right or upwards into one along the list, and back.
    float Flip(float a_length) const { return m_isHorizontal ? a_length : -a_length; }
    Vec2 ToVector(float a_along) const { return m_isHorizontal ? Vec2(a_along, 0.0f) : Vec2(0.0f, -a_along); }
    float OnAxis(Vec2 a_vector) const { return a_vector[IndexOf(ScrollAxis())]; }
    float ViewportLength() const;
    float ContentOffset() const;
    void SetContentOffset(float a_along) const;
    void ShiftContent(float a_along) const;
    float PositionOf(const KelvoScrollerItem& a_item) const;
    float LengthOf(const KelvoScrollerItem& a_item) const;
    float ScaleOf(const KelvoScrollerItem& a_item) const;
    /// From the viewport's start.
    float LeadingEdge(const KelvoScrollerItem& a_item) const { return ContentOffset() + PositionOf(a_item); }
    float TrailingEdge(const KelvoScrollerItem& a_item) const;
    void Place(const KelvoScrollerItem& a_item, float a_along) const;

    // The pool.
    bool Setup();
    void BuildPool();
    void InitTemplate();
    void CreateItems();
    KelvoScrollerItem& MakeItem(int a_position);
    void CachedDestroy(KelvoScrollerItem& a_item);
    void CheckItemCount();
    bool ActivateItemsInUse() const;
    void LayOutFromStart();
    void CloseRanksAfter(std::size_t a_position) const;
    void FitShortList();
    void IndexFromLastSafeIndex() const;
    KelvoScrollerItem* FindItem(int a_index) const;
    void CheckWrapping();
    void RebuildScroller(Items a_unclipped, Items a_backClipped, Items a_frontClipped);
    int ConstrainIndex(int a_index) const;
    void ResetToLastSafeIndex();
    void OnItemDimensionsChanged(KelvoScrollerItem& a_item);
    Routine FollowViewport();
    void CheckMask() const;

    // Motion.
    bool CanMove() const;
    void UpdateInput();
    void TurnWheel(float a_notches);
    bool IsPointerInHitZone() const;
    bool DoesRaycastHitThisCanvas() const;
    void UpdateDrag();
    void UpdateForces();
    void CheckBounds();
    void CheckEnds(ScrollMovement a_movement);
    void CloseGap(float a_gap, ScrollMovement a_movement);
    void RezeroTranslate(Vec2 a_correction) const;
    float SnapOffset(float a_itemLength, float a_fraction) const;
    void SetAutoScrolling(bool a_autoScrolling);
    void StepAutoScroll();
    std::optional<Steering> SteerFromOutside(int a_target);
    std::optional<Steering> SteerWithinPool(int a_target);

    ScrollerType m_type = ScrollerType::Horizontal;
    SnapType m_snap = SnapType::Center;
    bool m_isLooped = false;
    bool m_isMasked = false;
    Handle<KelvoScrollerItem> m_itemTemplate;
    float m_spacing = 10.0f;
    float m_padding = 10.0f;
    int m_numberOfItems = 10;
    float m_startingFocus = 1.0f;  ///< counts from 1
    bool m_scrollable = true;
    ScrollerAdvancedBlock m_advanced;
    ScrollerComponentsBlock m_components;

    bool m_isSetup = false;
    bool m_isHorizontal = true;
    bool m_isShort = false;
    float m_viewportSize = 0.0f;
    float m_itemLength = 0.0f;  ///< the template's
    Vec2 m_anchoredPosition;    ///< of an item at the start
    int m_itemCount = 0;        ///< the size that the pool should have
    int m_maxItemCount = 0;     ///< the size that covers the viewport
    int m_prevNumberOfItems = 10;
    int m_lastSafeIndex = 0;  ///< of the first pooled item
    int m_selectedIndex = -1;
    Items m_itemList;  ///< the pool, first to last
    Items m_cachedItemList;
    Handle<CanvasGroup> m_contentGroup;
    Handle<Graphic> m_graphic;  ///< tells which canvas the list is on
    bool m_hasGraphic = false;
    std::vector<Handle<Canvas>> m_canvases;
    std::vector<Handle<RectMask>> m_rectMasks;
    std::vector<Handle<KelvoAnimatedUI>> m_animManagers;
    std::vector<Handle<ParticleSystem>> m_particleSystems;

    float m_scrollSpeed = 0.0f;   ///< units a second, right or up
    float m_elasticForce = 0.0f;  ///< likewise
    float m_totalDragDistance = 0.0f;
    float m_autoScrollTarget = 0.0f;
    double m_scrollWheelTimer = 0.0;  ///< inertia waits until then, on the unscaled clock
    Vec2 m_lastMousePosition;
    std::uint32_t m_wrappedVersion = 0;  ///< of the content, when items were last recycled
    bool m_isDragging = false;
    bool m_isAutoScrolling = false;
    bool m_isScrollWheeling = false;
    bool m_isUsingForce = false;
    bool m_isFocusMovement = false;  ///< placed by Snap, so the ends are hard
    bool m_hitMinBounds = false;
    bool m_hitMaxBounds = false;
};
