#pragma once

#include "engine/host/HostEvent.h"
#include "engine/scene/SceneObject.h"

/// One pointer: the mouse with its left button, or a finger. Lengths are window pixels.
struct PointerEvent {
    int id = PointerInput::k_mouse;
    Vec2 position;
    Vec2 delta;  ///< since the last event
    Vec2 pressPosition;
    Vec2 wheel;  ///< notches
    bool dragging = false;
    Handle<SceneObject> hit;      ///< the foremost graphic under the pointer
    Handle<SceneObject> pressed;  ///< the object that took the press
    Handle<SceneObject> dragged;  ///< the object that takes the drag
};

// A component hears events by deriving from these. A pointer event goes to the nearest object, at or above the graphic
// that was hit, with an enabled handler of its kind, and there to every such handler.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*a_event*/) {}
    /// Follows every press, wherever the pointer is by then; it comes early when another object starts a drag.
    virtual void OnPointerUp(const PointerEvent& /*a_event*/) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// The pointer was pressed and released over this object.
    virtual void OnPointerClick(const PointerEvent& a_event) = 0;
};

/// Unlike the others, these reach every object above the graphic.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& /*a_event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*a_event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent& /*a_event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*a_event*/) {}
    virtual void OnDrag(const PointerEvent& /*a_event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*a_event*/) {}
    /// Whether the drag starts with the first movement, instead of after a few pixels.
    virtual bool DragsAtOnce() const { return false; }
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& a_event) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& a_event) = 0;
};

/// These go to the selected object alone.
class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Each frame, before the keys are handed out.
    virtual void OnUpdateSelected() {}
    /// An arrow key, as a unit vector.
    virtual void OnMove(Vec2 /*a_direction*/) {}
    /// Escape.
    virtual void OnCancel() {}
};

class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    /// Return, or a controller's start button, while this object is selected.
    virtual void OnSubmit() = 0;
};
