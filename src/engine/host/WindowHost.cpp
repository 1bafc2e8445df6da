/*
 * Runs the game in an SDL window and turns SDL's events into the engine's own. PollEvents drains
 * the queue, opens and closes controllers on the way, and passes each event through Translate,
 * which hands mouse buttons and fingers to their own methods. Pointer positions leave here in
 * window pixels with y pointing up, whereas SDL counts from the top. Finger ids are the state kept
 * between events; the rest wraps the clipboard, message boxes and clocks.
 */
#include "engine/host/WindowHost.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/host/Browser.h"

namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

constexpr IVec2 k_smallestWindow{480, 270};

std::optional<HostEvent> TranslateWindowEvent(const SDL_WindowEvent& a_event) {
    switch (a_event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChange{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChange{false};
        case SDL_WINDOWEVENT_MINIMIZED: return PauseChange{true};
        // A minimised window may come back at its old size or maximised, so either event ends the
        // pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return PauseChange{false};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return RedrawRequest{};
        default: return std::nullopt;
    }
}

}  // namespace

WindowHost::WindowHost(const std::string& a_title, const std::string& a_maker, const std::string& a_program)
    : m_window(a_title, k_defaultWindowSize, GlWindow::Kind::Visible) {
    // The window member is built before this body runs. SDL allocates the returned text, which the
    // holder frees.
    const SdlText folder(SDL_GetPrefPath(a_maker.c_str(), a_program.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(Format("There is no folder to save in: {0}", SDL_GetError()));
    // SDL's path ends in a separator, so parent_path strips just that: ".../maker/program/"
    // becomes ".../maker/program".
    m_dataFolder = Path(folder.get()).parent_path();

    SDL_SetWindowMinimumSize(m_window.Get(), k_smallestWindow.x, k_smallestWindow.y);
    // Stops SDL from also reporting touches as mouse events; otherwise one finger would arrive as
    // two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The game can be played without controllers, so a failure here is a warning, unlike a missing
    // save folder.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Host: no controllers: {0}", SDL_GetError());
}

void WindowHost::ReportFatalError(const std::string& a_title, const std::string& a_message) {
    // Standard error comes first, so the message is out even if no box can be shown. A null parent
    // lets this work before a window exists.
    std::fputs(Format("{0}: {1}\n", a_title, a_message).c_str(), stderr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, a_title.c_str(), a_message.c_str(), nullptr);
}

void WindowHost::SetIcon(IVec2 a_size, std::span<const std::uint8_t> a_pixels) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormat(0, a_size.x, a_size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    // The copy below fills the surface in one run, so the byte count must equal its pitch times
    // its height: a 32 by 32 icon needs 128 * 32 = 4096 bytes.
    if (!icon || std::ssize(a_pixels) != std::ptrdiff_t{icon->pitch} * icon->h) {
        return Log::Warning("Host: the icon is not a colour picture");
    }
    std::ranges::copy(a_pixels, static_cast<std::uint8_t*>(icon->pixels));
    SDL_SetWindowIcon(m_window.Get(), icon.get());
}

std::vector<HostEvent> WindowHost::PollEvents() {
    std::vector<HostEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL owns the open controllers and closes the rest when it quits.
        if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
        // On removal SDL gives an instance id, but on arrival a device index, hence the different
        // lookup.
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        }
        if (auto translated = Translate(event)) events.push_back(*std::move(translated));
    }
    return events;
}

void WindowHost::Present() {
    SDL_GL_SwapWindow(m_window.Get());
}

void WindowHost::SetVerticalSync(bool a_on) {
    SDL_GL_SetSwapInterval(a_on ? 1 : 0);
}

std::string WindowHost::Clipboard() const {
    const SdlText text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& a_text) {
    SDL_SetClipboardText(a_text.c_str());
}

bool WindowHost::OpenUrl(const std::string& a_url) {
    return Browser::Open(a_url);
}

int WindowHost::ShowMessageBox(const std::string& a_title, const std::string& a_message,
                               const std::vector<std::string>& a_buttons) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // Each button's id is its position in the list, which is what gets returned. The labels are
    // borrowed from a_buttons, which outlives the call.
    for (const std::string& label : a_buttons) buttons.push_back({0, static_cast<int>(buttons.size()), label.c_str()});
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 m_window.Get(),
                                 a_title.c_str(),
                                 a_message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data()};
    int chosen = -1;
    // Gives -1 when the box fails, and also when SDL reports that it was closed without a button.
    return SDL_ShowMessageBox(&box, &chosen) == 0 ? chosen : -1;
}

double WindowHost::RealSeconds() const {
    // The steady clock is unaffected by changes to the system time, so the result cannot run
    // backwards.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

DateTime WindowHost::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::k_ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

TimeSpan WindowHost::UtcOffset(DateTime a_utc) const {
    const std::time_t seconds = (a_utc - DateTime::UnixEpoch()).ticks / TimeSpan::k_ticksPerSecond;
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at the given moment: two
    // hours ahead is 7200 seconds, then scaled to ticks. A failed conversion counts as no offset.
    return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::k_ticksPerSecond : 0};
}

std::optional<HostEvent> WindowHost::Translate(const SDL_Event& a_event) {
    switch (a_event.type) {
        case SDL_QUIT: return QuitRequest{};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(a_event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A keycode without a Key still yields an event, carrying Key::None.
            return KeyInput{KeyFromSdlKeycode(a_event.key.keysym.sym), a_event.type == SDL_KEYDOWN,
                            a_event.key.repeat != 0};
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return KeyInput{KeyFromSdlControllerButton(a_event.cbutton.button), a_event.cbutton.state == SDL_PRESSED};
        case SDL_TEXTINPUT: return TextInput{a_event.text.text};
        case SDL_MOUSEWHEEL: return WheelInput{{a_event.wheel.preciseX, a_event.wheel.preciseY}};
        case SDL_MOUSEMOTION:
            return PointerInput{PointerInput::Action::Move, MouseToPixels(a_event.motion.x, a_event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateMouseButton(a_event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(a_event);
        default: return std::nullopt;
    }
}

HostEvent WindowHost::TranslateMouseButton(const SDL_Event& a_event) const {
    const bool down = a_event.type == SDL_MOUSEBUTTONDOWN;
    // The left button travels as a pointer with a position, like a finger, while the right and
    // middle ones are plain keys. Other buttons give a default KeyInput.
    switch (a_event.button.button) {
        case SDL_BUTTON_LEFT:
            return PointerInput{down ? PointerInput::Action::Press : PointerInput::Action::Release,
                                MouseToPixels(a_event.button.x, a_event.button.y)};
        case SDL_BUTTON_RIGHT: return KeyInput{Key::Mouse1, down};
        case SDL_BUTTON_MIDDLE: return KeyInput{Key::Mouse2, down};
        default: return KeyInput{};
    }
}

HostEvent WindowHost::TranslateFinger(const SDL_Event& a_event) {
    const SDL_TouchFingerEvent& finger = a_event.tfinger;
    // Finds the smallest id not in use, which keeps ids small while SDL's own can be any number.
    // With 0 and 1 down, lifting 0 frees it for the next finger.
    int freeId = 0;
    while (std::ranges::any_of(m_fingerIds, [&](const auto& a_entry) { return a_entry.second == freeId; })) ++freeId;

    // Finger positions run from 0 to 1 with y downwards: (0.25, 0.25) in an 800 by 600 window
    // becomes (200, 450). try_emplace ignores freeId for a finger already known, so a moving
    // finger keeps its id.
    PointerInput pointer{.position = Vec2(finger.x, 1.0f - finger.y) * Vec2(WindowSize()),
                         .id = m_fingerIds.try_emplace(finger.fingerId, freeId).first->second,
                         .pressure = finger.pressure};
    if (a_event.type == SDL_FINGERDOWN) pointer.action = PointerInput::Action::Press;
    // The id was copied into the pointer above, so the release still carries it after the entry is
    // dropped. Without the erase the id would stay taken.
    if (a_event.type == SDL_FINGERUP) {
        pointer.action = PointerInput::Action::Release;
        m_fingerIds.erase(finger.fingerId);
    }
    return pointer;
}

Vec2 WindowHost::MouseToPixels(int a_x, int a_y) const {
    IVec2 points;
    SDL_GetWindowSize(m_window.Get(), &points.x, &points.y);
    // SDL reports the mouse in window points, which can be coarser than pixels. With 800 by 600
    // points and 1600 by 1200 pixels, (100, 0) is flipped to (100, 599) and scaled to (200, 1198).
    // The max avoids dividing by zero when the window has no size.
    return Vec2(a_x, points.y - 1 - a_y) * Vec2(WindowSize()) / Vec2(glm::max(points, 1));
}
