/*
 * Turns a frame's host events into key and pointer state. BeginFrame clears what belongs to a
 * single frame and applies the events in order, while held keys and pointers carry over to the
 * next one.
 */
#include "engine/host/Input.h"

#include <algorithm>

#include "engine/scene/World.h"

Input& Input::Current() {
    return World::Service<Input>();
}

void Input::BeginFrame(std::span<const HostEvent> a_events) {
    m_pressed.reset();
    m_released.reset();
    m_pointerMovement = m_wheelMovement = {};
    m_events.clear();
    for (const HostEvent& event : a_events) Apply(event);
}

void Input::Apply(const HostEvent& a_event) {
    m_events.push_back(a_event);
    if (const auto* pointer = std::get_if<PointerInput>(&a_event)) ApplyPointer(*pointer);
    if (const auto* key = std::get_if<KeyInput>(&a_event)) SetHeld(key->key, key->down);
    if (const auto* wheel = std::get_if<WheelInput>(&a_event)) m_wheelMovement += wheel->notches;
    if (const auto* focus = std::get_if<FocusChange>(&a_event); focus && !focus->focused) ReleaseEverything();
}

void Input::ApplyPointer(const PointerInput& a_pointer) {
    // Only a Move counts as movement, so a finger that lands far from the last position causes no
    // jump.
    if (a_pointer.action == PointerInput::Action::Move) m_pointerMovement += a_pointer.position - m_pointerPosition;
    m_pointerPosition = a_pointer.position;

    const Pointer state{a_pointer.id, a_pointer.position, a_pointer.pressure};
    const auto held = std::ranges::find(m_pointers, a_pointer.id, &Pointer::id);
    if (held == m_pointers.end()) {
        if (a_pointer.action == PointerInput::Action::Press) m_pointers.push_back(state);
    } else if (a_pointer.action == PointerInput::Action::Release) {
        m_pointers.erase(held);
    } else {
        *held = state;
    }
    // Mouse0 is held while at least one pointer is down: with two fingers, lifting the first
    // changes nothing and lifting the second releases it.
    SetHeld(Key::Mouse0, !m_pointers.empty());
}

void Input::SetHeld(Key a_key, bool a_held) {
    // Key repeats stop here and do not count as new presses. A press and release within one frame
    // sets both bits and leaves the key up.
    if (a_key == Key::None || IsHeld(a_key) == a_held) return;
    m_held[Index(a_key)] = a_held;
    (a_held ? m_pressed : m_released).set(Index(a_key));
}

void Input::ReleaseEverything() {
    while (!m_pointers.empty()) {
        // Going through Apply also records the release in m_events. It erases the last pointer,
        // which is what ends the loop.
        Apply(PointerInput{PointerInput::Action::Release, m_pointers.back().position, m_pointers.back().id});
    }
    for (const Key key : EnumValues<Key>()) {
        if (IsHeld(key)) Apply(KeyInput{key, false});
    }
}
