/*
 * Maps SDL's key names, keycodes and controller buttons onto the engine's single Key enum, so
 * keyboard and controller input can be handled alike. A name is first turned into an SDL code,
 * which then goes through the same two tables that serve numeric codes. A code without a
 * counterpart comes out as Key::None, and such a name as an empty optional.
 */
#include "engine/host/Key.h"

#include <SDL.h>

namespace {

// Relies on the enum listing A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps and in SDL's
// order; a Key inserted into such a run would shift the results after it.
Key Offset(Key a_first, int a_offset) {
    return static_cast<Key>(static_cast<int>(a_first) + a_offset);
}

}  // namespace

std::optional<Key> KeyFromSdlName(const std::string& a_name) {
    Key key = KeyFromSdlKeycode(SDL_GetKeyFromName(a_name.c_str()));
    // The keyboard is asked first, so "a" gives Key::A and not the controller's A button, while
    // "rightshoulder", which names no key, gets through to JoystickButton5.
    if (key == Key::None) key = KeyFromSdlControllerButton(SDL_GameControllerGetButtonFromString(a_name.c_str()));
    return key != Key::None ? std::optional(key) : std::nullopt;
}

Key KeyFromSdlKeycode(int a_keycode) {
    // SDL's letter keycodes are lower-case ASCII: 'd' is 100 and SDLK_a is 97, so the offset 3
    // gives Key::D.
    if (a_keycode >= SDLK_a && a_keycode <= SDLK_z) return Offset(Key::A, a_keycode - SDLK_a);
    if (a_keycode >= SDLK_0 && a_keycode <= SDLK_9) return Offset(Key::Alpha0, a_keycode - SDLK_0);
    if (a_keycode >= SDLK_F1 && a_keycode <= SDLK_F12) return Offset(Key::F1, a_keycode - SDLK_F1);
    switch (a_keycode) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        default: return Key::None;
    }
}

Key KeyFromSdlControllerButton(int a_button) {
    switch (a_button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::JoystickButton0;
        case SDL_CONTROLLER_BUTTON_B: return Key::JoystickButton1;
        case SDL_CONTROLLER_BUTTON_X: return Key::JoystickButton2;
        case SDL_CONTROLLER_BUTTON_Y: return Key::JoystickButton3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::JoystickButton4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::JoystickButton5;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::JoystickButton6;
        case SDL_CONTROLLER_BUTTON_START: return Key::JoystickButton7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::JoystickButton8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::JoystickButton9;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::RightArrow;
        default: return Key::None;
    }
}
