#pragma once

#include <vector>

#include "engine/canvas/layout/Layout.h"

/// Places the active children's rectangles.
class LayoutGroup : public UIComponent, public Measurable, public Arranger {
public:
    static void Describe(Fields<LayoutGroup>& a_fields);

    const Edges& Padding() const { return m_padding; }

protected:
    std::vector<UIRect*> Items() const;
    Rect InnerBounds() const { return m_padding.Shrink(GetRect().Bounds()); }
    /// Where something of that size starts when it is aligned within the padding.
    float AlignedStart(Axis a_axis, float a_size) const;

private:
    Edges m_padding;
    Alignment m_alignment = Alignment::MiddleCenter;
};

/// Lines its children up. A child with a size of its own keeps it. One that is stretched fills the line's breadth;
/// along the line it takes its content's size (a label's, a group's), or without content a share of the spare room.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& a_fields);

    float Spacing() const { return m_spacing; }

    float Measure(Axis a_axis) override;
    void Arrange(Axis a_axis) override;

protected:
    explicit LineLayout(Axis a_axis) : m_axis(a_axis) {}

private:
    void ArrangeAlong(float a_room);
    void ArrangeAcross(Axis a_axis, float a_room);

    Axis m_axis;
    float m_spacing = 0.0f;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

/// Cells of one size, row by row from the top.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& a_fields);

    float Measure(Axis a_axis) override;
    void Arrange(Axis a_axis) override;

private:
    IVec2 CellCounts(int a_items) const;

    Vec2 m_cellSize{100.0f};
    Vec2 m_spacing;
    int m_columns = 0;  ///< 0 for as many as fit
};

/// Tells the parent's layout group how to treat this child.
class LayoutItem final : public UIComponent {
public:
    static void Describe(Fields<LayoutItem>& a_fields);

    bool IsIgnored() const { return m_ignore; }
    float Share() const { return m_share; }

private:
    bool m_ignore = false;
    float m_share = 1.0f;  ///< when stretched along a line: its weight in the spare room, whatever its content
};

/// Resizes its rectangle to the object's label or layout group.
class SizeToContent final : public UIComponent, public Arranger {
public:
    static void Describe(Fields<SizeToContent>& a_fields);

    bool Fits(Axis a_axis) const { return a_axis == Axis::Horizontal ? m_width : m_height; }
    void Fit(Axis a_axis) override;

private:
    bool m_width = false;
    bool m_height = false;
};
