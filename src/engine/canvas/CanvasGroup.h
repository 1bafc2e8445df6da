#pragma once

#include "engine/canvas/UIComponent.h"

/// Fades, locks or lets the pointer through everything at and below its object.
class CanvasGroup final : public UIComponent {
public:
    static void Describe(Fields<CanvasGroup>& a_fields);

    /// Whether the groups at and above the object leave its controls interactable.
    static bool AllowInteraction(const SceneObject& a_object);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float a_alpha);
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool a_interactable);
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool a_blocks);
    bool IgnoresParentGroups() const { return m_ignoreParentGroups; }

    void OnFieldsChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void AnnounceInteractable();

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;

    bool m_announcedInteractable = true;
};
