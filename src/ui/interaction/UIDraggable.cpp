/*
 * Moves an object after the pointer through a routine that steps once a frame while a drag lasts.
 * Pointer events only set the target; FollowPointer moves and tilts the object. An accepted start
 * switches off dragging in GestureController and EndDrag switches it on again, whether the drag
 * ends by release, by disabling or by loss of interactability. m_isDragging both keeps the loop
 * running and tells EndDrag whether there is anything to undo.
 */
#include "ui/interaction/UIDraggable.h"

#include <cmath>

#include "engine/host/Input.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "ui/controls/GestureController.h"

REGISTER_TYPE(UIDraggable);

void UIDraggable::Describe(Fields<UIDraggable>& a_fields) {
    a_fields.Base<Component>().FIELD(m_interactable).FIELD(m_lerpPosition).FIELD(m_lerpRate).FIELD(m_tilt);
    a_fields.FIELD(m_tiltAmount).FIELD(m_tiltLimit).FIELD(m_tiltLerpRate).FIELD(m_dragCanvas);
    a_fields.FIELD(m_dragStartDirection).FIELD(m_tolerance);
}

void UIDraggable::OnBeginDrag(const PointerEvent& a_event) {
    if (!m_interactable || !GestureController::CanDrag()) return;
    const bool isAnyWay = m_dragStartDirection == DragStartDirection::Any;
    // At the default tolerance of 0.5 the score must reach 0.5, which allows up to 60 degrees off
    // the wanted direction.
    if (!isAnyWay && ScoreDirection(Input::Current().PointerMovement()) < 1.0f - m_tolerance) return;
    GestureController::EnableDrag(false);
    if (m_dragCanvas) {
        // Must be noted before SetParent below replaces it.
        if (!m_defaultCanvas) m_defaultCanvas = Object().Parent();
        Object().SetParent(&m_dragCanvas->Object());
    }
    m_isDragging = true;
    m_targetPosition = {a_event.position, 0.0f};
    // Starts the speed measurement here; otherwise the first tilt would count the distance from
    // where the last drag ended.
    m_lastPosition = GetTransform().Position();
    // A routine from the previous drag may still be waiting for its next frame. It would find
    // m_isDragging true again and run beside the new one.
    m_dragRoutine.Stop();
    m_dragRoutine = StartRoutine(FollowPointer());
}

float UIDraggable::ScoreDirection(Vec2 a_movement) const {
    const Vec2 direction = Normalized(a_movement);
    switch (m_dragStartDirection) {
        // The absolute value accepts both ways along the axis, while the four cases after these
        // two accept one.
        case DragStartDirection::Vertical: return std::abs(direction.y);
        case DragStartDirection::Horizontal: return std::abs(direction.x);
        case DragStartDirection::Up: return direction.y;
        case DragStartDirection::Down: return -direction.y;
        case DragStartDirection::Left: return -direction.x;
        case DragStartDirection::Right: return direction.x;
        case DragStartDirection::Any: break;
    }
    return 1.0f;
}

void UIDraggable::OnDrag(const PointerEvent& a_event) {
    // Moves that follow a refused start are ignored.
    if (m_isDragging) m_targetPosition = {a_event.position, 0.0f};
}

Routine UIDraggable::FollowPointer() {
    while (m_isDragging) {
        const float seconds = Time::UnscaledDelta();
        // At a rate of 20, a frame of 0.016 s closes 0.32 of the gap.
        const Vec3 eased = Lerp(GetTransform().Position(), m_targetPosition, seconds * m_lerpRate);
        GetTransform().SetPosition(m_lerpPosition ? eased : m_targetPosition);
        // Tilt divides by the time, so a frame without any is skipped.
        if (m_tilt && seconds > 0.0f) Tilt(seconds);
        if (!m_interactable) EndDrag();
        co_await NextFrame();
    }
}

void UIDraggable::Tilt(float a_seconds) {
    Transform& transform = GetTransform();
    // The exchange yields the last frame's position and stores the present one for the next frame.
    const Vec3 speed = (transform.Position() - std::exchange(m_lastPosition, transform.Position())) / a_seconds;
    const auto angle = [this](float a_speed) { return Clamp(a_speed * m_tiltAmount, -m_tiltLimit, m_tiltLimit); };
    // Moving right at 1000 pixels a second with an amount of 0.02 turns the object 20 degrees
    // about y; the limit of 45 is reached at 2250.
    const Quat target = FromEuler({angle(-speed.y), angle(speed.x), 0.0f});
    transform.SetLocalRotation(Nlerp(transform.LocalRotation(), target, a_seconds * m_tiltLerpRate));
}

void UIDraggable::OnDisable() {
    EndDrag();
}

void UIDraggable::EndDrag() {
    // The end of a drag that was refused must not free the one that is under way.
    if (!std::exchange(m_isDragging, false)) return;
    GestureController::EnableDrag(true);
    ReturnToParent();
    if (m_tilt) GetTransform().SetLocalRotation({});
}

void UIDraggable::ReturnToParent() const {
    // OnDisable leads here as well, so the object may be on its way out and must then not be moved
    // to another parent.
    if (m_dragCanvas && m_defaultCanvas && !Object().IsBeingDestroyed()) Object().SetParent(m_defaultCanvas.Get());
}
