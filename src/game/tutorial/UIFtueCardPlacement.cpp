/*
 * Each late update works out the card's size at a scale of 1, collects the rectangles to avoid,
 * lets Choose score the spots against them and has MoveTo write the result to the transform. The
 * chosen placement and the scale last written are kept between frames: the first holds the card
 * still, the second tells the placement's share of the scale from the animation's. Enabling the
 * card or changing its canvas clears both, along with the tagged rectangles found so far.
 */
#include "game/tutorial/UIFtueCardPlacement.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIRect.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/Game.h"
#include "presentation/car/effects/CarShadow.h"
#include "race/car/RaceCar.h"
#include "race/session/RaceManager.h"
#include "ui/names/KelvoUIEventCode.h"

namespace {

constexpr float k_clearArea = 1.0f;  ///< square pixels: touching is not covering
constexpr float k_scaleStep = 0.05f;

float AreaOf(const Rect& a_rect) {
    // An empty rectangle counts as nothing, whatever its width and height hold.
    return a_rect.IsEmpty() ? 0.0f : a_rect.width * a_rect.height;
}

// Predicts where the layout will put the card, so it must agree with the anchors, pivot and
// position set in MoveTo. With a parent from 0 to 1000, anchor 1, offset -20 and 2 pixels per
// unit, the held point is 960; a card 400 wide at scale 0.75 then spans 660 to 960.
Rect CardAt(const UIFtueCardPlacement::Spot& a_spot, float a_scale, const Rect& a_parent, Vec2 a_cardSize,
            float a_pixelsPerUnit) {
    const Vec2 held = a_parent.Min() + a_spot.anchor * a_parent.Size() + a_spot.offset * a_pixelsPerUnit;
    const Vec2 size = a_cardSize * a_scale;
    return Rect::FromCorners(held - a_spot.anchor * size, held + (1.0f - a_spot.anchor) * size);
}

std::array<Vec3, 8> CornersOf(const Bounds& a_bounds) {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the index pick max or min for x, y and z: corner 5 is max x, min y, max z.
        corners[corner] = {corner & 1 ? a_bounds.max.x : a_bounds.min.x, corner & 2 ? a_bounds.max.y : a_bounds.min.y,
                           corner & 4 ? a_bounds.max.z : a_bounds.min.z};
    }
    return corners;
}

}  // namespace

REGISTER_TYPE(UIFtueCardPlacement);

void UIFtueCardPlacement::Spot::Describe(Fields<Spot>& a_fields) {
    a_fields.FIELD(anchor).FIELD(offset);
}

void UIFtueCardPlacement::Describe(Fields<UIFtueCardPlacement>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_spots).FIELD(m_keepClearOf).FIELD(m_smallestScale);
}

UIFtueCardPlacement::Placement UIFtueCardPlacement::Choose(const std::vector<Spot>& a_spots,
                                                           std::optional<Placement> a_current, const Rect& a_parent,
                                                           Vec2 a_cardSize, float a_pixelsPerUnit,
                                                           const std::vector<Rect>& a_keepClearOf,
                                                           float a_smallestScale) {
    const auto at = [&](int a_spot, float a_scale) {
        const Rect card = CardAt(a_spots[a_spot], a_scale, a_parent, a_cardSize, a_pixelsPerUnit);
        // Starts with the part of the card outside the parent. Rectangles that overlap each other
        // are both counted where they share ground.
        float covered = AreaOf(card) - AreaOf(card.Intersection(a_parent));
        for (const Rect& other : a_keepClearOf) covered += AreaOf(card.Intersection(other));
        return Placement{.spot = a_spot, .scale = a_scale, .coveredArea = covered};
    };

    // The old placement is scored again with this frame's rectangles and keeps its reduced scale,
    // even if a preferred spot or a larger size has become clear.
    if (a_current && a_current->spot < std::ssize(a_spots)) {
        const Placement held = at(a_current->spot, a_current->scale);
        if (held.coveredArea < k_clearArea) return held;
    }
    Placement best{.coveredArea = std::numeric_limits<float>::max()};
    // Half a step of tolerance keeps rounding from dropping the last scale: for 0.75 the limit is
    // 0.725, so step 5 at 0.75 is tried and step 6 at 0.70 is not.
    for (int step = 0; 1.0f - k_scaleStep * float(step) >= a_smallestScale - k_scaleStep / 2; ++step) {
        for (int spot = 0; spot < std::ssize(a_spots); ++spot) {
            const Placement placement = at(spot, 1.0f - k_scaleStep * float(step));
            if (placement.coveredArea < k_clearArea) return placement;
            // On a tie the earlier candidate stays, which favours the larger scale and then the
            // earlier spot.
            if (placement.coveredArea < best.coveredArea) best = placement;
        }
    }
    return best;
}

std::optional<Rect> UIFtueCardPlacement::PlayerCarOnScreen() {
    const Camera* camera = Camera::Main();
    const RaceCar* car = Game::Current().GetRaceManager().PlayerCar();
    if (!camera || !car) return std::nullopt;

    // Each part's own box, turned with it, follows the car's outline far closer than a box along the world's axes. Its
    // shadow on the ground is left out.
    Vec2 low(std::numeric_limits<float>::max());
    // The two start inside out, so the first corner seen sets both. If none is seen, low stays
    // above high, which is the test after the loop.
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const MeshRenderer* renderer : car->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetMesh() || renderer->GetComponent<CarShadow>()) continue;
        const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
        for (const Vec3& corner : CornersOf(renderer->GetMesh()->GetBounds())) {
            const Vec3 seen = camera->WorldToViewport(Vec3(toWorld * Vec4(corner, 1.0f)));
            if (seen.z <= 0.0f) continue;
            low = glm::min(low, Vec2(seen));
            high = glm::max(high, Vec2(seen));
        }
    }
    if (low.x > high.x) return std::nullopt;
    const Vec2 window = Host::Current().WindowSize();
    return Rect::FromCorners(low * window, high * window);
}

void UIFtueCardPlacement::OnFoundTarget(UIRect& a_target, const std::string& /*a_tag*/) {
    m_taggedRects.emplace_back(&a_target);
}

void UIFtueCardPlacement::OnEnable() {
    UIComponent::OnEnable();
    Forget();
}

void UIFtueCardPlacement::OnCanvasChanged() {
    Forget();
}

void UIFtueCardPlacement::Forget() {
    m_taggedRects.clear();
    m_placement.reset();
    m_shownScale = 0.0f;
}

void UIFtueCardPlacement::FindTaggedRects() {
    // Without this, a repeated search would add the same rectangles again.
    m_taggedRects.clear();
    for (const std::string& tag : m_keepClearOf) RouteUIEvent(KelvoUIEventCode::FindUITag, BoxedArray{tag, this});
}

std::vector<Rect> UIFtueCardPlacement::RectsToKeepClearOf() {
    // A screen that is still opening may not answer yet.
    const bool lost = std::ranges::any_of(m_taggedRects, [](const Handle<UIRect>& a_rect) { return !a_rect; });
    // An empty handle forces a new search before the loop below dereferences them. Too few answers
    // do so as well, again each frame until there are as many as tags.
    if (lost || m_taggedRects.size() < m_keepClearOf.size()) FindTaggedRects();
    std::vector<Rect> rects;
    for (const Handle<UIRect>& rect : m_taggedRects) {
        if (rect->Object().IsActiveInHierarchy()) rects.push_back(rect->ScreenBounds());
    }
    if (const auto car = PlayerCarOnScreen()) rects.push_back(*car);
    return rects;
}

float UIFtueCardPlacement::EntranceScale() const {
    const float scale = GetTransform().LocalScale().x;
    // Unless an animation has written over it since, it is what was set here.
    return m_placement && scale == m_shownScale ? scale / m_placement->scale : scale;
}

// After the cars, the cameras and the animations have moved, and before the layout.
void UIFtueCardPlacement::OnLateUpdate() {
    // An overlay that is not showing keeps its objects, with its canvases switched off.
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsEnabled()) return;
    const UIRect& card = GetRect();
    const UIRect* parent = card.ParentRect();
    const float entranceScale = EntranceScale();
    const float shownScale = GetTransform().LocalScale().x;
    // Both sizes are divisors below, so a card whose entrance starts at scale 0 waits until it has
    // grown.
    if (!parent || m_spots.empty() || card.Size().x <= 0.0f || shownScale <= 0.0f) return;

    // Undoes the scale on show: 300 pixels at 0.75 make 400, and for a card 200 units wide that is
    // 2 pixels per unit.
    const Vec2 cardPixels = card.ScreenBounds().Size() / shownScale;
    const float pixelsPerUnit = cardPixels.x / card.Size().x;
    const Placement placement = Choose(m_spots, m_placement, parent->ScreenBounds(), cardPixels, pixelsPerUnit,
                                       RectsToKeepClearOf(), m_smallestScale);
    MoveTo(placement, entranceScale);
}

void UIFtueCardPlacement::MoveTo(const Placement& a_placement, float a_entranceScale) {
    m_shownScale = a_entranceScale * a_placement.scale;
    // Written even when the placement is unchanged, because an animation may have set its own
    // scale this frame.
    GetTransform().SetLocalScale(Vec3(m_shownScale));
    if (m_placement == a_placement) return;
    m_placement = a_placement;
    const Spot& spot = m_spots[a_placement.spot];
    UIRect& card = GetRect();
    // With the pivot on the anchor, scaling leaves the held point where it is.
    card.SetAnchors(spot.anchor, spot.anchor);
    card.SetPivot(spot.anchor);
    card.SetAnchoredPosition(spot.offset);
}
