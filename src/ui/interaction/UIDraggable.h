#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Component.h"

/// Makes its object follow the pointer that drags it. No other drag gesture can start meanwhile.
class UIDraggable : public Component, public DragHandler {
public:
    NESTED_ENUM(DragStartDirection, Any, Vertical, Horizontal, Up, Down, Left, Right);

    static void Describe(Fields<UIDraggable>& a_fields);

    /// Clearing it ends a drag at its next step.
    void SetInteractable(bool a_interactable) { m_interactable = a_interactable; }

    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent& /*a_event*/) override { EndDrag(); }

protected:
    void OnDisable() override;

private:
    /// 1 for a movement in the required direction, less for any other.
    float ScoreDirection(Vec2 a_movement) const;
    Routine FollowPointer();
    void Tilt(float a_seconds);
    void EndDrag();
    void ReturnToParent() const;

    bool m_interactable = true;
    bool m_lerpPosition = true;
    float m_lerpRate = 20.0f;  ///< share of the gap closed per second
    bool m_tilt = true;
    float m_tiltAmount = 0.02f;      ///< degrees for each pixel a second
    float m_tiltLimit = 45.0f;       ///< degrees
    float m_tiltLerpRate = 20.0f;    ///< share of the gap closed per second
    Handle<Transform> m_dragCanvas;  ///< the parent while dragged, so that it is drawn in front
    DragStartDirection m_dragStartDirection = DragStartDirection::Any;
    float m_tolerance = 0.5f;  ///< 1 less the cosine of the widest angle to that direction

    RoutineHandle m_dragRoutine;
    Vec3 m_targetPosition;
    Vec3 m_lastPosition;
    bool m_isDragging = false;
    Handle<SceneObject> m_defaultCanvas;  ///< its own parent
};
