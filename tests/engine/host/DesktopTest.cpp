#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/host/Browser.h"
#include "engine/host/WindowHost.h"
#include "support/LogCapture.h"
#include "support/ReadBack.h"

namespace {

/// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* a_name, const std::string& a_value) : m_name(a_name) {
        // Copied into a string before setenv, which may make the pointer from getenv invalid.
        if (const char* old = std::getenv(a_name)) m_old = old;
        setenv(a_name, a_value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left empty.
    ~ScopedVariable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Just the pointer is kept, so the name must outlive this object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

// The program that writes the file is a separate process, so this looks for it every 10 ms, up to
// 500 times, about five seconds in all.
std::optional<std::string> AwaitFile(const Path& a_file) {
    for (int tries = 0; tries < 500 && !Files::Exists(a_file); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ReadBack(a_file);
}

TEST(Browser, GetsTheAddressAsOneArgumentWithNoShellBetween) {
    const TemporaryFolder bin;
    const Path record = bin.Get() / "opened";
    // Notes how many arguments it was given and the first, then moves the note into place in one step.
    const std::string note = record.string();
    // PATH will hold nothing but the temporary folder, so mv needs its full path. AwaitFile looks
    // for the final name and so cannot catch a half-written note.
    const std::string script = "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + note + ".part'\nexec /bin/mv '" + note +
                               ".part' '" + note + "'\n";
    ASSERT_TRUE(Files::Write(bin.Get() / "xdg-open", script));
    std::filesystem::permissions(bin.Get() / "xdg-open", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const ScopedVariable path("PATH", bin.Get().string());

    // Spaces, quotes, a semicolon and substitutions would split or change this in a shell. The
    // expected "1|" and the unchanged text show that it arrived whole.
    const std::string address = "https://example.org/terms?a=1&b=2;touch \"$HOME/x\" $(id) `id` | cat";
    ASSERT_TRUE(Browser::Open(address));
    EXPECT_EQ(AwaitFile(record), "1|" + address);

    LogCapture log;
    for (const std::string refused : {"", "--help", "https://example.org/\n--help", "https://example.org/\x7f"}) {
        EXPECT_FALSE(Browser::Open(refused)) << refused;
        EXPECT_TRUE(log.Take("will not open")) << refused;
    }
    // With the script gone, the only folder on PATH has no xdg-open, so starting it must fail.
    std::filesystem::remove(bin.Get() / "xdg-open");
    EXPECT_FALSE(Browser::Open("https://example.org/"));
    EXPECT_TRUE(log.Take("could not start xdg-open"));
}

const char* VideoDriver() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen ? chosen : "offscreen";
}

/// The real window, through SDL: off screen, unless SDL_VIDEODRIVER names another driver, as the test "window.host"
/// does to run these on an X display of its own.
class RealWindow : public testing::Test {
protected:
    // The order of members counts: the variables must be set before m_host is built. Destruction
    // runs backwards, so the host goes first, then the old variables return, and the folder goes
    // last.
    TemporaryFolder m_home;
    ScopedVariable m_dataHome{"XDG_DATA_HOME", m_home.Get().string()};
    ScopedVariable m_driver{"SDL_VIDEODRIVER", VideoDriver()};
    // The window never has the focus, and SDL keeps a controller's buttons from a window without it.
    ScopedVariable m_background{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1"};
    WindowHost m_host{"Featherfoot", "Kelvo", "featherfoot"};

    // Events of other kinds are dropped, so a test that wants those has to call PollEvents itself.
    std::vector<KeyInput> PollKeys() {
        std::vector<KeyInput> keys;
        for (const HostEvent& event : m_host.PollEvents()) {
            if (const auto* key = std::get_if<KeyInput>(&event)) keys.push_back(*key);
        }
        return keys;
    }
};

TEST_F(RealWindow, OpensAtItsSizeAndSavesInTheUsersDataFolder) {
    EXPECT_EQ(m_host.WindowSize(), Host::k_defaultWindowSize);
    // The host's second and third arguments become folders below XDG_DATA_HOME, here the temporary
    // one, so nothing lands in the user's own.
    EXPECT_EQ(m_host.DataFolder(), m_home.Get() / "Kelvo" / "featherfoot");
    EXPECT_TRUE(std::filesystem::is_directory(m_host.DataFolder()));
}

TEST_F(RealWindow, KeepsTextOnTheClipboard) {
    for (const std::string text : {"Lap 1 \xE2\x80\x94 01:05:43", "", "two\nlines"}) {
        m_host.SetClipboard(text);
        EXPECT_EQ(m_host.Clipboard(), text);
    }
}

TEST_F(RealWindow, PassesOnTypedTextAndTheWheel) {
    // Text arrives only while SDL has text input started, which a window with no screen keyboard has from the outset.
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Zeroed, so the two bytes of the one character copied in below are followed by a terminator.
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::ranges::copy(std::string_view("\xC3\xA9"), typed.text.text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    // Differs from the whole-number y, to show that the host passes on the precise value.
    wheel.wheel.preciseY = -1.5f;
    ASSERT_EQ(SDL_PushEvent(&typed), 1) << SDL_GetError();
    ASSERT_EQ(SDL_PushEvent(&wheel), 1) << SDL_GetError();

    std::vector<std::string> texts;
    std::vector<Vec2> notches;
    for (const HostEvent& event : m_host.PollEvents()) {
        if (const auto* text = std::get_if<TextInput>(&event)) texts.push_back(text->text);
        if (const auto* turn = std::get_if<WheelInput>(&event)) notches.push_back(turn->notches);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"\xC3\xA9"});
    EXPECT_EQ(notches, std::vector<Vec2>{Vec2(0.0f, -1.5f)});
}

TEST_F(RealWindow, AControllerPluggedInLaterPressesKeysAndLetsGoWhenUnplugged) {
    SDL_VirtualJoystickDesc controller{};
    controller.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    controller.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    controller.naxes = SDL_CONTROLLER_AXIS_MAX;
    controller.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&controller);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Gives the host the chance to open the new controller: SDL_JoystickFromInstanceID below finds
    // only opened ones.
    EXPECT_TRUE(PollKeys().empty());

    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(joystick) << "the host did not open the controller";
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
    // Virtual buttons take effect at an update.
    SDL_JoystickUpdate();
    const std::vector<KeyInput> pressed = PollKeys();
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_TRUE(pressed[0].key == Key::JoystickButton0 && pressed[0].down);
    EXPECT_TRUE(pressed[1].key == Key::UpArrow && pressed[1].down);

    // Both buttons are still down here, so the two releases have to come from the unplugging.
    SDL_JoystickDetachVirtual(index);
    const std::vector<KeyInput> released = PollKeys();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_TRUE(!released[0].down && !released[1].down);
}

}  // namespace
