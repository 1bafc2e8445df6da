#pragma once

#include <array>
#include <optional>

#include "engine/canvas/Geometry.h"
#include "engine/canvas/UIComponent.h"

/// A rectangle anchored in its parent's, in canvas units with y up; unless told otherwise it fills the parent. It keeps
/// the object's transform at its pivot, and moving the transform moves it. World units on a canvas are window pixels.
///
/// Besides its fields, data may give distances from the parent's sides, each axis by itself:
///
///     {"left": 20, "right": 20}    stretched between two sides
///     {"top": 16, "height": 60}    held to one side
///     {"width": 200, "x": -40}     centred, then moved
class UIRect final : public UIComponent {
public:
    static void Describe(Fields<UIRect>& a_fields);

    /// Shares of the parent's rectangle.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    /// A share of this rectangle.
    Vec2 Pivot() const { return m_pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// How much larger this is than the space between the anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    /// From each anchor to its corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (1.0f - m_pivot); }

    void SetAnchorMin(Vec2 a_anchor) { Change(m_anchorMin, a_anchor); }
    void SetAnchorMax(Vec2 a_anchor) { Change(m_anchorMax, a_anchor); }
    void SetAnchors(Vec2 a_min, Vec2 a_max);
    void SetPivot(Vec2 a_pivot) { Change(m_pivot, a_pivot); }
    void SetAnchoredPosition(Vec2 a_position) { Change(m_anchoredPosition, a_position); }
    void SetSizeDelta(Vec2 a_size) { Change(m_sizeDelta, a_size); }
    void SetOffsets(Vec2 a_min, Vec2 a_max);
    /// Covers the parent and reaches that far beyond each of its sides.
    void Stretch(float a_overhang = 0.0f);

    Vec2 Size() const;
    /// These keep the anchors and the pivot.
    void SetSize(Vec2 a_size);
    void SetSize(Axis a_axis, float a_size);
    /// The share of this rectangle that stays put when it is resized: the pivot, except that a rectangle with a central
    /// pivot that is held to a side of its parent keeps that side.
    float FixedPoint(Axis a_axis) const;
    /// Sets the size about the fixed point.
    void Resize(Axis a_axis, float a_size);
    /// Covers that stretch of the parent's Bounds().
    void SetSpan(Axis a_axis, float a_start, float a_size);
    bool IsStretched(Axis a_axis) const { return m_anchorMin[IndexOf(a_axis)] != m_anchorMax[IndexOf(a_axis)]; }

    /// In the object's own space, whose origin is the pivot.
    Rect Bounds() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the corners, in window pixels.
    Rect ScreenBounds() const;
    /// Nothing while the rectangle is scaled to nought or seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 a_screenPoint) const;
    bool ContainsScreenPoint(Vec2 a_screenPoint) const;

    UIRect* ParentRect() const;
    /// Differs from its last reading whenever the rectangle has moved, turned or changed size since.
    std::uint32_t Version() const { return GetTransform().Version() + m_resizeCount; }

    void OnFieldsChanged() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { SetLayoutDirty(); }

    void Change(Vec2& a_field, Vec2 a_value);
    Rect ParentBounds() const;
    Vec2 AnchorPoint() const;
    bool WasMovedByTransform() const;
    void FillGapAbove() const;
    void Place();
    void ApplyShorthand();

    Vec2 m_anchorMin{0.0f};
    Vec2 m_anchorMax{1.0f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta;

    // The shorthand, which is empty again once it has been read.
    std::optional<float> m_left, m_right, m_width, m_x;
    std::optional<float> m_bottom, m_top, m_height, m_y;

    Vec2 m_placedAt;  ///< the local position last given to the transform
    Vec2 m_placedSize;
    Vec2 m_placedPivot;
    bool m_isPlaced = false;
    std::uint32_t m_resizeCount = 0;
    mutable Handle<UIRect> m_parentRect;
};
