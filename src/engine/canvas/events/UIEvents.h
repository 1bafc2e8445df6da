#pragma once

#include <map>
#include <vector>

#include "engine/canvas/events/Handlers.h"
#include "engine/scene/World.h"

class Graphic;

struct UIHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;  ///< of its canvas
};

/// Turns each frame's input into events for the objects on the canvases. See Handlers.h.
class UIEvents final : public System {
public:
    static UIEvents& Current() { return World::Service<UIEvents>(); }

    /// Every raycast target under a point of the window, the foremost first.
    static std::vector<UIHit> Raycast(Vec2 a_screenPoint);
    /// Whether a press on the object's middle would hit it, or something below it.
    static bool IsWithinReach(const SceneObject& a_object);

    SceneObject* Selected() const { return m_selected.Get(); }
    void Select(SceneObject* a_object);
    /// Whether the selected object has taken this frame's keys for itself, as a text field does while it is edited.
    bool AreKeysTaken() const { return m_keysTaken; }
    /// For OnUpdateSelected.
    void TakeKeys() { m_keysTaken = true; }

    void OnPhase(FramePhase a_phase) override;

private:
    struct Pointer {
        PointerEvent event;
        bool held = false;
        Handle<SceneObject> clickTarget;
        std::vector<Handle<SceneObject>> hovered;  ///< from the graphic upwards
    };

    void HandlePointer(const PointerInput& a_input, bool a_cancelled);
    void HandleWheel(Vec2 a_notches);
    void HandleKey(const KeyInput& a_key);
    void Press(Pointer& a_pointer);
    static void Aim(Pointer& a_pointer);
    static void Hover(Pointer& a_pointer, SceneObject* a_object);
    static void Drag(Pointer& a_pointer);
    static void Release(Pointer& a_pointer, bool a_cancelled);

    std::map<int, Pointer> m_pointers;
    Handle<SceneObject> m_selected;
    bool m_keysTaken = false;
};
