/*
 * Links UI components to their rectangle and canvas, and delivers hooks to them. Dirty marks are
 * kept as flags on the root canvas, so marks made below nested canvases gather in one place, and
 * repeated ones add nothing.
 */
#include "engine/canvas/UIComponent.h"

#include "engine/canvas/Canvas.h"

UIRect& UIComponent::GetRect() const {
    // Adds the rectangle on first need, hence the mutable handle in a const method.
    if (!m_ownRect) m_ownRect = Object().GetOrAddComponent<UIRect>();
    return *m_ownRect;
}

Canvas* UIComponent::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

void UIComponent::SetLayoutDirty() const {
    if (Canvas* canvas = GetCanvas()) canvas->Root().m_layoutDirty = true;
}

void UIComponent::SetDrawingDirty() const {
    if (Canvas* canvas = GetCanvas()) canvas->Root().m_drawingDirty = true;
}

void UIComponent::OnCreate() {
    GetRect();
}

void UIComponent::OnEnable() {
    GetRect().SetLayoutDirty();
}

void UIComponent::OnDisable() {
    SetLayoutDirty();
}

void UIComponent::Send(const SceneObject& a_object, void (UIComponent::*a_hook)()) {
    if (!a_object.IsActiveInHierarchy()) return;
    for (UIComponent* component : a_object.GetComponents<UIComponent>()) {
        // A hook may rely on its component having been created. Each call has a guard of its own.
        if (component->IsCreated()) Log::Guard([&] { (component->*a_hook)(); });
    }
}

void UIComponent::SendToTree(SceneObject& a_root, void (UIComponent::*a_hook)()) {
    a_root.VisitTree(false, [a_hook](const SceneObject& a_object) { Send(a_object, a_hook); });
}
