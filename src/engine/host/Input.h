#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/host/HostEvent.h"

/// This frame's input, as state and as the events that led to it. Losing the focus lets go of everything held.
class Input {
public:
    struct Pointer {
        int id = PointerInput::k_mouse;
        Vec2 position;
        float pressure = 1.0f;
    };

    static Input& Current();

    bool IsHeld(Key a_key) const { return m_held[Index(a_key)]; }
    /// Both are true for a tap that began and ended within this frame.
    bool WasPressed(Key a_key) const { return m_pressed[Index(a_key)]; }
    bool WasReleased(Key a_key) const { return m_released[Index(a_key)]; }

    /// The pointers that are down, oldest first. Key::Mouse0 is held while there is one.
    std::span<const Pointer> HeldPointers() const { return m_pointers; }
    /// Of whichever pointer acted last.
    Vec2 PointerPosition() const { return m_pointerPosition; }
    Vec2 PointerMovement() const { return m_pointerMovement; }
    Vec2 WheelMovement() const { return m_wheelMovement; }
    std::span<const HostEvent> Events() const { return m_events; }

    void BeginFrame(std::span<const HostEvent> a_events);

private:
    using Keys = std::bitset<128>;

    static std::size_t Index(Key a_key) { return static_cast<std::size_t>(a_key); }
    void Apply(const HostEvent& a_event);
    void ApplyPointer(const PointerInput& a_pointer);
    void SetHeld(Key a_key, bool a_held);
    void ReleaseEverything();

    Keys m_held;
    Keys m_pressed;
    Keys m_released;
    std::vector<Pointer> m_pointers;
    Vec2 m_pointerPosition;
    Vec2 m_pointerMovement;
    Vec2 m_wheelMovement;
    std::vector<HostEvent> m_events;
};
