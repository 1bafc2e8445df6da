#pragma once

#include <string>
#include <variant>

#include "engine/core/math/Math.h"
#include "engine/host/Key.h"

/// The mouse with its left button, or one finger.
struct PointerInput {
    enum class Action { Move, Press, Release };
    static constexpr int k_mouse = -1;

    Action action = Action::Move;
    Vec2 position;     ///< pixels from the window's lower left corner
    int id = k_mouse;  ///< fingers count from 0
    float pressure = 1.0f;
};

struct KeyInput {
    Key key = Key::None;
    bool down = false;
    bool repeat = false;  ///< sent again while held; only text editing wants these
};

struct TextInput {
    std::string text;  ///< UTF-8
};

struct WheelInput {
    Vec2 notches;  ///< positive is right, and away from the user
};

struct FocusChange {
    bool focused = true;
};

/// The window was minimised or restored.
struct PauseChange {
    bool paused = false;
};

struct QuitRequest {};

/// The window's picture was spoiled, as when it is uncovered or resized, and must be drawn again.
struct RedrawRequest {};

using HostEvent =
    std::variant<PointerInput, KeyInput, TextInput, WheelInput, FocusChange, PauseChange, QuitRequest, RedrawRequest>;
