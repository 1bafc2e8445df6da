#pragma once

#include "engine/canvas/controls/Scrollbar.h"

NAMED_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves its content within the content's parent (the viewport) by drag, wheel and scrollbars. It needs a graphic to be
/// hit by, and the viewport a mask.
class ScrollView : public UIComponent, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<ScrollView>& a_fields);

    UIRect* Content() const { return m_content.Get(); }
    UIRect* Viewport() const;
    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis a_axis, float a_position);
    /// Moves just far enough to bring something within the content into view.
    void Reveal(const UIRect& a_item);
    Vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }
    Listeners<Vec2>& OnValueChanged() { return m_onValueChanged; }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent&) override { m_dragging = false; }
    void OnWheel(const PointerEvent& a_event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions of the content that leave no gap in the viewport.
    Rect Limits() const;
    void MoveContent(Vec2 a_position);
    void Coast(float a_seconds);
    void UpdateScrollbars() const;

    Handle<UIRect> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    ScrollMovement m_movement = ScrollMovement::Elastic;
    float m_elasticity = 0.1f;  ///< seconds in which most of an overshoot is taken back
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;  ///< share of the speed left after a second
    float m_wheelStep = 80.0f;          ///< canvas units to a notch
    Handle<Scrollbar> m_horizontalScrollbar;
    Handle<Scrollbar> m_verticalScrollbar;
    Listeners<Vec2> m_onValueChanged;

    Vec2 m_velocity;  ///< canvas units a second
    Vec2 m_lastPosition;
    Vec2 m_grabOffset;
    bool m_dragging = false;
};
