#pragma once

#include <map>

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/UISprite.h"

/// Something that can be pointed at, pressed and selected, and shows which of these it is.
class Control : public UIComponent, public PressHandler, public HoverHandler, public SelectionHandler {
public:
    NESTED_ENUM(State, Normal, Highlighted, Pressed, Selected, Disabled);
    /// Animation sets the trigger named after the state on the object's animator.
    NESTED_ENUM(Transition, None, Tint, SpriteSwap, Animation);

    static void Describe(Fields<Control>& a_fields);

    /// Takes the groups above it into account.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return m_interactable; }
    void SetInteractable(bool a_interactable);
    /// Shows the state. Unless data names one, it is the object's own graphic.
    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* a_graphic);
    State CurrentState() const;
    void Select();

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;
    void OnPointerEnter(const PointerEvent& a_event) override;
    void OnPointerExit(const PointerEvent& a_event) override;
    void OnSelect() override;
    void OnDeselect() override;
    /// Selects the nearest control that way.
    void OnMove(Vec2 a_direction) override;
    void OnFieldsChanged() override { RefreshState(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGroupChanged() override { RefreshState(); }

    /// Shows a new state.
    virtual void OnStateChanged(State a_state, bool a_instant);
    /// Enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    void RefreshState();
    void TintTarget(Color a_tint, bool a_instant);
    Routine FadeTarget(Color a_tint);

    bool m_interactable = true;
    Transition m_transition = Transition::Tint;
    Handle<Graphic> m_targetGraphic;
    std::map<State, Color> m_tints{{State::Highlighted, {1.12f, 1.12f, 1.12f, 1.0f}},
                                   {State::Pressed, {0.78f, 0.78f, 0.78f, 1.0f}},
                                   {State::Disabled, {0.7f, 0.7f, 0.7f, 0.5f}}};
    std::map<State, Asset<UISprite>> m_sprites;
    float m_fadeSeconds = 0.1f;

    State m_shownState = State::Normal;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_selected = false;
    RoutineHandle m_fade;
};
