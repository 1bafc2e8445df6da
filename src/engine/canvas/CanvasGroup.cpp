/*
 * Holds the fade, lock and pointer settings of a group. Changes of alpha and raycast blocking mark
 * the canvas for drawing, whereas the lock is announced to the components in the tree, and only
 * when it differs from what was last announced.
 */
#include "engine/canvas/CanvasGroup.h"

#include <utility>

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& a_fields) {
    a_fields.Base<Component>().FIELD(m_alpha).FIELD(m_interactable).FIELD(m_blocksRaycasts).FIELD(m_ignoreParentGroups);
}

// Climbs from the object to the top. A group that ignores its parents still has its own say before
// the climb stops, and a disabled one is skipped along with that flag.
bool CanvasGroup::AllowInteraction(const SceneObject& a_object) {
    for (const SceneObject* object = &a_object; object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->m_interactable) return false;
        if (group->m_ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::SetAlpha(float a_alpha) {
    // Both sides are clamped, so setting 1.5 on a group at 1 redraws nothing.
    if (std::exchange(m_alpha, Clamp01(a_alpha)) != Clamp01(a_alpha)) SetDrawingDirty();
}

void CanvasGroup::SetInteractable(bool a_interactable) {
    m_interactable = a_interactable;
    AnnounceInteractable();
}

void CanvasGroup::SetBlocksRaycasts(bool a_blocks) {
    if (std::exchange(m_blocksRaycasts, a_blocks) != a_blocks) SetDrawingDirty();
}

void CanvasGroup::OnFieldsChanged() {
    SetDrawingDirty();
    AnnounceInteractable();
}

void CanvasGroup::OnEnable() {
    UIComponent::OnEnable();
    AnnounceInteractable();
}

void CanvasGroup::OnDisable() {
    UIComponent::OnDisable();
    AnnounceInteractable();
}

void CanvasGroup::AnnounceInteractable() {
    // A disabled group locks nothing, so it counts as interactable whatever its field says.
    const bool interactable = m_interactable || !IsEnabled();
    if (std::exchange(m_announcedInteractable, interactable) != interactable) {
        SendToTree(Object(), &UIComponent::OnGroupChanged);
    }
}
