/*
 * Switches a rectangle between stored placements as the window changes shape. OnUpdate classifies
 * the window size and calls CheckAndUpdate when the result differs from m_currentLayout; that
 * picks an override and applies it. OnCanvasChanged disables this component while its graphic is
 * not shown, which also pauses the polling.
 */
#include "ui/drivers/UIMultiRect.h"

#include <algorithm>

#include "engine/canvas/UIRect.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/host/Host.h"
#include "engine/scene/Transform.h"
#include "ui/helpers/KelvoUIUtils.h"

namespace {

using Layout = UIMultiRect::ScreenLayoutType;

// A window counts as a tablet when its short side exceeds 0.665 of the long one. 1536 by 2048
// passes, as the limit is about 1362; 1080 by 1920 does not, as the limit is about 1277. A square
// window is Portrait_iPad, because its width is not greater than its height.
Layout ShapeOf(Vec2 a_window) {
    constexpr float k_tabletRatio = 0.665f;
    const bool isTablet = std::min(a_window.x, a_window.y) > k_tabletRatio * std::max(a_window.x, a_window.y);
    if (a_window.x > a_window.y) return isTablet ? Layout::Landscape_iPad : Layout::Landscape;
    return isTablet ? Layout::Portrait_iPad : Layout::Portrait;
}

}  // namespace

REGISTER_TYPE(UIMultiRect);

void UIMultiRect::RectTransformOverride::Describe(Fields<RectTransformOverride>& a_fields) {
    a_fields.FIELD(m_layoutType).FIELD(m_anchoredPosition3D).FIELD(m_sizeDelta).FIELD(m_anchorMin).FIELD(m_anchorMax);
    a_fields.FIELD(m_pivot).FIELD(m_localRotation).FIELD(m_localScale);
}

void UIMultiRect::RectTransformOverride::Apply(UIRect* a_target) const {
    if (!a_target) return;
    Transform& transform = a_target->GetTransform();
    // Only the depth is changed here; x and y are handed back as they were, since the anchored
    // position sets them next.
    transform.SetLocalPosition({Vec2(transform.LocalPosition()), m_anchoredPosition3D.z});
    a_target->SetAnchoredPosition(Vec2(m_anchoredPosition3D));
    a_target->SetSizeDelta(m_sizeDelta);
    a_target->SetAnchors(m_anchorMin, m_anchorMax);
    a_target->SetPivot(m_pivot);
    transform.SetLocalRotation(FromEuler(m_localRotation));
    transform.SetLocalScale(m_localScale);
}

// The inverse of Apply. The layout type, index and selection mark keep their values, and a null
// source changes nothing.
void UIMultiRect::RectTransformOverride::Clone(const UIRect* a_source) {
    if (!a_source) return;
    const Transform& transform = a_source->GetTransform();
    m_anchoredPosition3D = {a_source->AnchoredPosition(), transform.LocalPosition().z};
    m_sizeDelta = a_source->SizeDelta();
    m_anchorMin = a_source->AnchorMin();
    m_anchorMax = a_source->AnchorMax();
    m_pivot = a_source->Pivot();
    m_localRotation = ToEuler(transform.LocalRotation());
    m_localScale = transform.LocalScale();
}

void UIMultiRect::Describe(Fields<UIMultiRect>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_autoUpdate).FIELD(m_overrides);
}

void UIMultiRect::OnStart() {
    m_graphic = GetComponentInChildren<Graphic>();
}

void UIMultiRect::OnUpdate() {
    const Layout shape = ShapeOf(Host::Current().WindowSize());
    if (shape != m_currentLayout) CheckAndUpdate(shape);
}

void UIMultiRect::OnCanvasChanged() {
    if (m_graphic) SetEnabled(KelvoUIUtils::IsShown(m_graphic.Get()));
}

void UIMultiRect::CheckAndUpdate(Layout a_layoutType) {
    RectTransformOverride* chosen = FindOverride(a_layoutType);
    if (!chosen && a_layoutType == Layout::Portrait_iPad) chosen = FindOverride(Layout::Portrait);
    if (!chosen && a_layoutType == Layout::Landscape_iPad) chosen = FindOverride(Layout::Landscape);
    // m_autoUpdate governs only this mark; the override is applied either way.
    for (RectTransformOverride& candidate : m_overrides) candidate.m_selected = m_autoUpdate && &candidate == chosen;
    // The requested shape is recorded, not the one of the override used. A tablet served by the
    // Portrait override is stored as Portrait_iPad, so the next update sees no difference. With no
    // override at all the old shape stays, and OnUpdate tries again.
    if (chosen && std::exchange(m_currentLayout, a_layoutType) != a_layoutType) chosen->Apply(&GetRect());
}

UIMultiRect::RectTransformOverride* UIMultiRect::FindOverride(Layout a_layoutType) {
    // The first of several overrides for one shape wins. The pointer refers into m_overrides and
    // lasts only until that vector is changed.
    const auto found = std::ranges::find(m_overrides, a_layoutType, &RectTransformOverride::m_layoutType);
    return found != m_overrides.end() ? &*found : nullptr;
}
