/*
 * Sizes and places the children of rows, columns and grids, one axis at a time. Items picks the
 * children that take part, ClaimOf turns each child of a line into a size or a share, and the
 * Arrange methods set the spans from these. Measure works from the same claims or cell counts
 * without moving anything, and through MeasureContent it reaches into nested groups.
 */
#include "engine/canvas/layout/LayoutGroups.h"

#include <algorithm>

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);
REGISTER_TYPE(GridLayout);
REGISTER_TYPE(LayoutItem);
REGISTER_TYPE(SizeToContent);

namespace {

/// What a child asks of a line: a size, or a share of the spare room.
struct Claim {
    float size = 0.0f;
    float share = 0.0f;
};

// The order of the cases matters. A child neither stretched nor fitted keeps its present size; a
// stretched one with a LayoutItem takes that item's share, even if it has content; then content
// gives a size; what is left takes one share. An enabled SizeToContent on this axis overrules the
// LayoutItem.
Claim ClaimOf(const UIRect& a_item, Axis a_axis) {
    const auto* fitter = a_item.GetComponent<SizeToContent>();
    const bool fitted = fitter && fitter->IsEnabled() && fitter->Fits(a_axis);
    if (!fitted && !a_item.IsStretched(a_axis)) return {.size = a_item.Size()[IndexOf(a_axis)]};
    const auto content = MeasureContent(a_item.Object(), a_axis);
    if (const auto* item = a_item.GetComponent<LayoutItem>(); item && !fitted) return {.share = item->Share()};
    return content ? Claim{.size = *content} : Claim{.share = 1.0f};
}

// Three items at spacing 10 have gaps of 20. The check also keeps an unsigned count of 0 from
// wrapping round.
float Gaps(std::size_t a_count, float a_spacing) {
    return a_count > 1 ? (a_count - 1) * a_spacing : 0.0f;
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& a_fields) {
    a_fields.Base<Component>().FIELD(m_padding).FIELD(m_alignment);
}

// Keeps the order of the children. A child that has no UIRect gets one here, so even measuring can
// add a component.
std::vector<UIRect*> LayoutGroup::Items() const {
    std::vector<UIRect*> items;
    for (const auto& child : Object().Children()) {
        const auto* item = child->GetComponent<LayoutItem>();
        if (!child->IsActiveSelf() || child->IsBeingDestroyed() || (item && item->IsIgnored())) continue;
        items.push_back(&child->GetOrAddComponent<UIRect>());
    }
    return items;
}

// With 300 of inner room, a size of 100 and an alignment point of 0.5, the start is 100 past the
// inner edge. A size larger than the room makes the offset negative, so centred content sticks out
// equally on both sides.
float LayoutGroup::AlignedStart(Axis a_axis, float a_size) const {
    const int i = IndexOf(a_axis);
    const Rect inner = InnerBounds();
    return inner.Min()[i] + (inner.Size()[i] - a_size) * PointOf(m_alignment)[i];
}

void LineLayout::Describe(Fields<LineLayout>& a_fields) {
    a_fields.Base<LayoutGroup>().FIELD(m_spacing);
}

// Sums the sizes along the line and takes the largest across it. Children that claim only a share
// count as 0, as they have no size to ask for.
float LineLayout::Measure(Axis a_axis) {
    const auto items = Items();
    float total = a_axis == m_axis ? Gaps(items.size(), m_spacing) : 0.0f;
    for (const UIRect* item : items) {
        const float size = ClaimOf(*item, a_axis).size;
        total = a_axis == m_axis ? total + size : std::max(total, size);
    }
    return total + Padding().Total()[IndexOf(a_axis)];
}

void LineLayout::Arrange(Axis a_axis) {
    const float room = InnerBounds().Size()[IndexOf(a_axis)];
    a_axis == m_axis ? ArrangeAlong(room) : ArrangeAcross(a_axis, room);
}

void LineLayout::ArrangeAlong(float a_room) {
    auto items = Items();
    // Spans are laid from the lower edge up, so the first child must come last to end at the top.
    if (m_axis == Axis::Vertical) std::ranges::reverse(items);
    std::vector<Claim> claims;
    Claim total{.size = Gaps(items.size(), m_spacing)};
    for (const UIRect* item : items) {
        claims.push_back(ClaimOf(*item, m_axis));
        total.size += claims.back().size;
        total.share += claims.back().share;
    }
    // Children that need more than the room are not shrunk; the shares just become 0. With room
    // 300, sizes and gaps of 120 and shares 1 and 2, a share is 60, giving 60 and 120.
    const float perShare = total.share > 0.0f ? std::max(a_room - total.size, 0.0f) / total.share : 0.0f;
    // When shares use up the spare room this total equals the room, and the alignment has no
    // effect.
    float start = AlignedStart(m_axis, total.size + perShare * total.share);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float size = claims[i].size + claims[i].share * perShare;
        items[i]->SetSpan(m_axis, start, size);
        start += size + m_spacing;
    }
}

void LineLayout::ArrangeAcross(Axis a_axis, float a_room) {
    for (UIRect* item : Items()) {
        const auto* fitter = item->GetComponent<SizeToContent>();
        // A stretched child that fits itself to its content on this axis is aligned at that size
        // instead of filling the breadth.
        const bool fills = item->IsStretched(a_axis) && !(fitter && fitter->IsEnabled() && fitter->Fits(a_axis));
        const float size = fills ? a_room : ClaimOf(*item, a_axis).size;
        item->SetSpan(a_axis, AlignedStart(a_axis, size), size);
    }
}

void GridLayout::Describe(Fields<GridLayout>& a_fields) {
    a_fields.Base<LayoutGroup>().FIELD(m_cellSize).FIELD(m_spacing).FIELD(m_columns);
}

float GridLayout::Measure(Axis a_axis) {
    const int i = IndexOf(a_axis);
    const int count = CellCounts(static_cast<int>(Items().size()))[i];
    return count * m_cellSize[i] + Gaps(count, m_spacing[i]) + Padding().Total()[i];
}

void GridLayout::Arrange(Axis a_axis) {
    const int i = IndexOf(a_axis);
    const auto items = Items();
    const IVec2 counts = CellCounts(static_cast<int>(items.size()));
    // Measure includes the padding, but AlignedStart already works inside it, so it is taken off
    // again.
    const float start = AlignedStart(a_axis, Measure(a_axis) - Padding().Total()[i]);
    for (int index = 0; index < std::ssize(items); ++index) {
        // Row 0 is the lowest. With 3 columns and 2 rows, index 4 lands in column 1, row 0.
        // Without items counts.x is 0, but then the loop does not run.
        const IVec2 cell(index % counts.x, counts.y - 1 - index / counts.x);
        items[index]->SetSpan(a_axis, start + cell[i] * (m_cellSize[i] + m_spacing[i]), m_cellSize[i]);
    }
}

IVec2 GridLayout::CellCounts(int a_items) const {
    // Each column but the last is followed by a gap, so one gap is added to the width: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a
    // column that just fits.
    const int fitting = FloorToInt((InnerBounds().width + m_spacing.x + 0.01f) / (m_cellSize.x + m_spacing.x));
    // At least one column, even in a narrow rectangle or without items, because the next line
    // divides by it.
    const int columns = Clamp(m_columns > 0 ? m_columns : fitting, 1, std::max(a_items, 1));
    // Rows are rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    return {std::min(columns, a_items), (a_items + columns - 1) / columns};
}

void LayoutItem::Describe(Fields<LayoutItem>& a_fields) {
    a_fields.Base<Component>().FIELD(m_ignore).FIELD(m_share);
}

void SizeToContent::Describe(Fields<SizeToContent>& a_fields) {
    a_fields.Base<Component>().FIELD(m_width).FIELD(m_height);
}

void SizeToContent::Fit(Axis a_axis) {
    // Without measurable content the rectangle keeps its size.
    const auto size = Fits(a_axis) ? MeasureContent(Object(), a_axis) : std::nullopt;
    if (size) GetRect().Resize(a_axis, *size);
}
