/*
 * Keeps a rectangle, described relative to its parent, in step with the object's transform. The
 * setters go through Change, which takes in any move made on the transform itself, stores the new
 * value and calls Place. Place writes the transform and, if the size or pivot is new, goes on to
 * the child rectangles. Stretched sizes and anchor points are worked out from the parent whenever
 * asked for, so a parent has to be up to date before its children are placed.
 */
#include "engine/canvas/UIRect.h"

#include <utility>

#include "engine/canvas/Canvas.h"

REGISTER_TYPE(UIRect);

namespace {

/// One axis of a rectangle, as its anchors and the distance from each to its side.
struct Span {
    float anchorMin;
    float anchorMax;
    float offsetMin;
    float offsetMax;
};

// Distances run inwards from each side, so high has the opposite sign to Span's offsetMax. The
// shift is measured from the parent's centre.
struct Shorthand {
    std::optional<float> low;
    std::optional<float> high;
    std::optional<float> size;
    std::optional<float> shift;
};

// Both anchors meet at a_anchor, and the same share of the rectangle lies a_offset away from it.
// Anchor 1, offset -16 and size 60 put the sides at -76 and -16, which is 16 inside the parent's
// high side.
Span HeldAt(float a_anchor, float a_offset, float a_size) {
    return {a_anchor, a_anchor, a_offset - a_size * a_anchor, a_offset + a_size * (1.0f - a_anchor)};
}

/// What the shorthand leaves out stays as it was.
Span Resolve(const Shorthand& a_given, const Span& a_old) {
    if (a_given.low && a_given.high) {
        if (a_given.size) throw DataError("two opposite sides leave no choice of size");
        // Distances of 20 and 20 become offsets 20 and -20 from anchors 0 and 1.
        return {0.0f, 1.0f, *a_given.low, -*a_given.high};
    }
    const bool stretched = a_old.anchorMin != a_old.anchorMax;
    // On a stretched axis, one given side moves that side alone. The double negation carries the
    // old high offset through unchanged.
    if (stretched && !a_given.size && !a_given.shift) {
        return {a_old.anchorMin, a_old.anchorMax, a_given.low.value_or(a_old.offsetMin),
                -a_given.high.value_or(-a_old.offsetMax)};
    }
    // The size of a stretched axis follows the parent, so there is no size of its own to keep
    // while it is shifted.
    if (stretched && !a_given.size) throw DataError("\"x\" needs a width, and \"y\" a height");
    // Without a given size the anchors coincide here, and then the offsets differ by exactly the
    // old size.
    const float size = a_given.size.value_or(a_old.offsetMax - a_old.offsetMin);
    if (a_given.low) return HeldAt(0.0f, *a_given.low, size);
    if (a_given.high) return HeldAt(1.0f, -*a_given.high, size);
    if (a_given.shift || stretched) return HeldAt(0.5f, a_given.shift.value_or(0.0f), size);
    // Only a size was given, so the point at the anchor's share of the rectangle stays put.
    // Offsets 0 and 100 at anchor 0.5 hold the point 50, and a size of 60 then spans 20 to 80.
    return HeldAt(a_old.anchorMin, LerpUnclamped(a_old.offsetMin, a_old.offsetMax, a_old.anchorMin), size);
}

}  // namespace

void UIRect::Describe(Fields<UIRect>& a_fields) {
    a_fields.Base<Component>().FIELD(m_anchorMin).FIELD(m_anchorMax).FIELD(m_pivot);
    a_fields.FIELD(m_anchoredPosition).FIELD(m_sizeDelta);
    a_fields.Field("left", &UIRect::m_left).Field("right", &UIRect::m_right);
    a_fields.Field("bottom", &UIRect::m_bottom).Field("top", &UIRect::m_top);
    a_fields.Field("width", &UIRect::m_width).Field("height", &UIRect::m_height);
    a_fields.Field("x", &UIRect::m_x).Field("y", &UIRect::m_y);
    a_fields.AfterRead(&UIRect::ApplyShorthand);
}

Vec2 UIRect::AnchoredPosition() const {
    // Once the transform has been moved directly, the stored position is out of date, and the
    // current one is derived from the transform.
    return WasMovedByTransform() ? Vec2(GetTransform().LocalPosition()) - AnchorPoint() : m_anchoredPosition;
}

void UIRect::SetAnchors(Vec2 a_min, Vec2 a_max) {
    SetAnchorMin(a_min);
    SetAnchorMax(a_max);
}

void UIRect::SetOffsets(Vec2 a_min, Vec2 a_max) {
    // The size goes first because the next line uses the new m_sizeDelta. Offsets 10 and 110 with
    // a pivot of 0.5 give a size delta of 100 and a position of 60.
    SetSizeDelta(a_max - a_min);
    SetAnchoredPosition(a_min + m_sizeDelta * m_pivot);
}

void UIRect::Stretch(float a_overhang) {
    SetAnchors(Vec2(0.0f), Vec2(1.0f));
    SetOffsets(Vec2(-a_overhang), Vec2(a_overhang));
}

Vec2 UIRect::Size() const {
    if (m_anchorMin == m_anchorMax) return m_sizeDelta;
    // In a parent 800 wide, anchors 0 and 1 with a delta of -40 make 760.
    return ParentBounds().Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

void UIRect::SetSize(Vec2 a_size) {
    SetSizeDelta(a_size - ParentBounds().Size() * (m_anchorMax - m_anchorMin));
}

void UIRect::SetSize(Axis a_axis, float a_size) {
    const int i = IndexOf(a_axis);
    Vec2 delta = m_sizeDelta;
    delta[i] = a_size - ParentBounds().Size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(delta);
}

float UIRect::FixedPoint(Axis a_axis) const {
    const int i = IndexOf(a_axis);
    // With a central pivot and both anchors at 1 this gives 1, so the rectangle grows away from
    // that side.
    return m_pivot[i] == 0.5f && !IsStretched(a_axis) ? m_anchorMin[i] : m_pivot[i];
}

void UIRect::Resize(Axis a_axis, float a_size) {
    const int i = IndexOf(a_axis);
    Vec2 position = AnchoredPosition();
    // Must come before SetSize, as Size() has to be the old one. Growing from 100 to 140 with
    // pivot 0.5 and fixed point 0 moves the pivot by 20, which leaves the low side where it was.
    position[i] += (a_size - Size()[i]) * (m_pivot[i] - FixedPoint(a_axis));
    SetSize(a_axis, a_size);
    SetAnchoredPosition(position);
}

void UIRect::SetSpan(Axis a_axis, float a_start, float a_size) {
    const int i = IndexOf(a_axis);
    SetSize(a_axis, a_size);
    Vec2 position = AnchoredPosition();
    // The start is in the parent's space but the anchored position counts from the anchor point,
    // hence the subtraction. A start of -50 and a size of 100 put a central pivot at 0 in the
    // parent.
    position[i] = a_start + a_size * m_pivot[i] - AnchorPoint()[i];
    SetAnchoredPosition(position);
}

Rect UIRect::Bounds() const {
    const Vec2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

std::array<Vec3, 4> UIRect::WorldCorners() const {
    const Vec2 min = Bounds().Min();
    const Vec2 max = Bounds().Max();
    const auto world = [this](float a_x, float a_y) { return GetTransform().TransformPoint({a_x, a_y, 0.0f}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Rect UIRect::ScreenBounds() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

std::optional<Vec2> UIRect::ScreenToLocal(Vec2 a_screenPoint) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // Leaves z out: the upper left 2 x 2 block maps the rectangle's plane to the window, and the
    // matrix's last column holds the pivot's place there.
    const glm::mat2 flattened(toWorld);
    // Besides zero, this turns away denormal, infinite and NaN determinants, whose inverse would
    // be of no use.
    if (!std::isnormal(glm::determinant(flattened))) return std::nullopt;
    return glm::inverse(flattened) * (a_screenPoint - Vec2(toWorld[3]));
}

bool UIRect::ContainsScreenPoint(Vec2 a_screenPoint) const {
    const auto point = ScreenToLocal(a_screenPoint);
    return point && Bounds().Contains(*point);
}

UIRect* UIRect::ParentRect() const {
    SceneObject* parent = Object().Parent();
    if (!parent) return nullptr;
    // The cached handle is looked up again when it is empty or belongs to a former parent.
    if (!m_parentRect || &m_parentRect->Object() != parent) m_parentRect = parent->GetComponent<UIRect>();
    return m_parentRect.Get();
}

void UIRect::OnFieldsChanged() {
    Place();
}

void UIRect::OnCreate() {
    // The rectangle above has to exist first, because Place works out the anchor point from it.
    FillGapAbove();
    Place();
}

void UIRect::OnEnable() {
    Place();
    UIComponent::OnEnable();
}

void UIRect::OnParentChanged() {
    FillGapAbove();
    Place();
    SetLayoutDirty();
    Send(Object(), &UIComponent::OnCanvasChanged);
    Send(Object(), &UIComponent::OnGroupChanged);
}

void UIRect::Change(Vec2& a_field, Vec2 a_value) {
    const bool moved = WasMovedByTransform();
    // After a direct move even an equal value goes through, because the stored position it was
    // compared with may be out of date.
    if (!moved && a_field == a_value) return;
    // Takes in the move while the old anchors and pivot still hold, then marks it as placed, or
    // Place would derive the position anew from the changed ones. The new value is stored last, as
    // a_field may be m_anchoredPosition itself.
    m_anchoredPosition = AnchoredPosition();
    m_placedAt = GetTransform().LocalPosition();
    a_field = a_value;
    Place();
}

Rect UIRect::ParentBounds() const {
    const UIRect* parent = ParentRect();
    return parent ? parent->Bounds() : Rect{};
}

Vec2 UIRect::AnchorPoint() const {
    const Rect parent = ParentBounds();
    // Between separate anchors the pivot picks the point: anchors 0 and 1 with a pivot of 0.25
    // give a quarter of the way across the parent.
    return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

bool UIRect::WasMovedByTransform() const {
    // Before the first Place there is no placed position to compare with, so nothing counts as a
    // move.
    return m_isPlaced && Vec2(GetTransform().LocalPosition()) != m_placedAt;
}

/// An object that only groups others need not name a rectangle in data.
void UIRect::FillGapAbove() const {
    SceneObject* parent = Object().Parent();
    if (parent && !ParentRect() && parent->GetComponentInParent<Canvas>(true)) parent->AddComponent<UIRect>();
}

void UIRect::Place() {
    // For a transform that was moved, the anchor point is subtracted here and added back below, so
    // it stays where it was put.
    m_anchoredPosition = AnchoredPosition();
    m_placedAt = AnchorPoint() + m_anchoredPosition;
    GetTransform().SetLocalPosition({m_placedAt, GetTransform().LocalPosition().z});

    const Vec2 size = Size();
    // The first call goes on whatever the size. Later ones stop here after a mere move, since
    // children depend on this rectangle's size and pivot, not on its position.
    if (std::exchange(m_isPlaced, true) && size == m_placedSize && m_pivot == m_placedPivot) return;
    // Recorded before children and hooks run, so that a call made from one of them with nothing
    // new to place returns early.
    m_placedSize = size;
    m_placedPivot = m_pivot;
    ++m_resizeCount;
    // Placing a child runs hooks, which may change the list of children, so the index is checked
    // against the size afresh each time.
    for (std::size_t i = 0; i < Object().Children().size(); ++i) {
        if (auto* child = Object().Children()[i]->GetComponent<UIRect>()) child->Place();
    }
    SetLayoutDirty();
    Send(Object(), &UIComponent::OnRectResized);
}

void UIRect::ApplyShorthand() {
    const Shorthand axes[] = {{m_left, m_right, m_width, m_x}, {m_bottom, m_top, m_height, m_y}};
    // Cleared once copied, or the next reading would apply the same distances again.
    m_left = m_right = m_width = m_x = m_bottom = m_top = m_height = m_y = std::nullopt;
    for (int i = 0; i < 2; ++i) {
        const Shorthand& given = axes[i];
        if (!given.low && !given.high && !given.size && !given.shift) continue;
        // The offsets are taken before this axis's anchors change, as they are distances from the
        // old ones.
        const Span span = Resolve(given, {m_anchorMin[i], m_anchorMax[i], OffsetMin()[i], OffsetMax()[i]});
        m_anchorMin[i] = span.anchorMin;
        m_anchorMax[i] = span.anchorMax;
        m_sizeDelta[i] = span.offsetMax - span.offsetMin;
        // A span from -76 to -16 gives a size of 60 and, with a pivot of 0.5, a position of -46.
        // Only fields are set here; the transform follows at the next Place.
        m_anchoredPosition[i] = span.offsetMin + m_sizeDelta[i] * m_pivot[i];
    }
}
