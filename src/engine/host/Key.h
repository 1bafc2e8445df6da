#pragma once

#include <optional>
#include <string>

#include "engine/core/data/Enum.h"

/// Keyboard keys, mouse buttons and controller buttons. Controller buttons are numbered A, B, X, Y, left shoulder,
/// right shoulder, back, start, left stick, right stick; the direction pad gives the arrow keys.
NAMED_ENUM(Key, None, Backspace, Tab, Return, Escape, Space, Delete, Home, End, PageUp, PageDown, UpArrow, DownArrow,
           LeftArrow, RightArrow, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, BackQuote, A, B,
           C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0, Alpha1, Alpha2, Alpha3,
           Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Mouse0,
           Mouse1, Mouse2, JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
           JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9);

/// By SDL's name for a key ("Space", "Up") or a controller button ("rightshoulder").
std::optional<Key> KeyFromSdlName(const std::string& a_name);
/// Key::None for those that have no Key.
Key KeyFromSdlKeycode(int a_keycode);
Key KeyFromSdlControllerButton(int a_button);
