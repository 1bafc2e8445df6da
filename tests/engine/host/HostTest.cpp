/*
 * Tests input and settings through the engine's test fixture. Events posted to m_host take effect
 * at the next Step, after which Input tells what was pressed, released or is still held in that
 * frame. The settings tests use Restart or a second store on the same file to see what really
 * reached the disk.
 */
#include "engine/host/Input.h"
#include "support/EngineTest.h"
#include "support/ReadBack.h"

namespace {

using HostTest = EngineTest;

TEST_F(HostTest, ATapWithinOneFrameIsSeenAndLosingFocusLetsGo) {
    const Input& input = Input::Current();
    m_host.Post(KeyInput{Key::A, true});
    m_host.Post(KeyInput{Key::A, false});
    m_host.Post(KeyInput{*KeyFromSdlName("Space"), true});
    m_host.Post(PointerInput{PointerInput::Action::Press, {10, 20}, 0});
    Step();
    // Both edges show although the key is up again by the end of the frame; the held state alone
    // would miss the tap.
    EXPECT_TRUE(input.WasPressed(Key::A) && input.WasReleased(Key::A) && !input.IsHeld(Key::A));
    EXPECT_TRUE(input.IsHeld(Key::Space) && input.IsHeld(Key::Mouse0));

    // No release was posted for Space or the pointer, so the loss of focus alone must let them go.
    m_host.Post(FocusChange{false});
    Step();
    EXPECT_TRUE(input.WasReleased(Key::Space));
    EXPECT_TRUE(input.HeldPointers().empty());
}

TEST_F(HostTest, FingersAndTheMouseAreOnePointerAndControllerButtonsAreKeys) {
    using enum PointerInput::Action;
    struct Frame {
        std::vector<HostEvent> events;
        std::vector<int> held;  ///< the ids of the pointers that are down, oldest first
        bool pressed = false;   ///< of Key::Mouse0
        bool released = false;
        Vec2 position;
    };
    // Each frame starts from what the one before left held, so they cannot be reordered. Mouse0 is
    // pressed with the first pointer and released with the last: in the second frame finger 0
    // lifts, but finger 1 keeps it down. Releasing the unknown id 5 changes no holds, yet moves
    // the position to {1, 2}.
    const Frame frames[] = {
        {{PointerInput{Press, {10, 10}, 0}, PointerInput{Press, {50, 50}, 1}}, {0, 1}, true, false, {50, 50}},
        {{PointerInput{Release, {10, 10}, 0}, PointerInput{Move, {60, 70}, 1}}, {1}, false, false, {60, 70}},
        {{PointerInput{Release, {1, 2}, 5}}, {1}, false, false, {1, 2}},
        {{PointerInput{Release, {60, 70}, 1}}, {}, false, true, {60, 70}},
        {{PointerInput{Press, {5, 5}}, PointerInput{Release, {6, 6}}}, {}, true, true, {6, 6}},
        {{PointerInput{Press, {7, 8}}, KeyInput{Key::JoystickButton5, true}},
         {PointerInput::k_mouse},
         true,
         false,
         {7, 8}},
    };
    const Input& input = Input::Current();
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        for (const HostEvent& event : frames[i].events) m_host.Post(event);
        Step();
        std::vector<int> held;
        for (const Input::Pointer& pointer : input.HeldPointers()) held.push_back(pointer.id);
        EXPECT_EQ(held, frames[i].held) << "frame " << i;
        EXPECT_EQ(input.IsHeld(Key::Mouse0), !frames[i].held.empty()) << "frame " << i;
        EXPECT_EQ(input.WasPressed(Key::Mouse0), frames[i].pressed) << "frame " << i;
        EXPECT_EQ(input.WasReleased(Key::Mouse0), frames[i].released) << "frame " << i;
        EXPECT_EQ(input.PointerPosition(), frames[i].position) << "frame " << i;
    }
    EXPECT_TRUE(input.WasPressed(Key::JoystickButton5) && input.IsHeld(Key::JoystickButton5));

    // The mouse and the controller button are still down from the last frame.
    m_host.Post(FocusChange{false});
    Step();
    EXPECT_TRUE(input.WasReleased(Key::JoystickButton5) && input.WasReleased(Key::Mouse0));
}

TEST_F(HostTest, SettingsSurviveARestartAndABrokenFileIsSetAside) {
    SettingsStore::Current().SetFloat("Best", 31.42f);
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetFloat("Best"), 31.42f);
    // The value was stored as a float, so asking for an int gives the fallback.
    EXPECT_EQ(SettingsStore::Current().GetInt("Best", -1), -1);

    const Path file = m_host.DataFolder() / SettingsStore::k_fileName;
    ASSERT_TRUE(Files::Write(file, "{broken"));
    Restart();
    EXPECT_FALSE(SettingsStore::Current().HasKey("Best"));
    EXPECT_EQ(ReadBack(file.string() + ".bad"), "{broken");
}

TEST_F(HostTest, BrokenSettingsAreNotWrittenOverUntilTheyAreSetAside) {
    const Path file = m_host.DataFolder() / "other.json";
    ASSERT_TRUE(Files::Write(file, "{broken"));
    // Set before the store is built, so that no rename can succeed from the moment it meets the
    // broken file.
    Files::InjectWriteFaults([](Files::WriteStep a_step) { return a_step == Files::WriteStep::Rename; });
    SettingsStore store(file);
    store.SetInt("Camera", 2);
    store.Save();
    Files::InjectWriteFaults({});
    EXPECT_EQ(ReadBack(file), "{broken");
    EXPECT_EQ(m_log.TakeErrors().size(), 2u);

    // The failed save has not lost the value: once renaming works, the same store sets the broken
    // file aside and writes Camera as 2.
    store.Save();
    EXPECT_EQ(ReadBack(file.string() + ".bad"), "{broken");
    EXPECT_EQ(SettingsStore(file).GetInt("Camera"), 2);
}

}  // namespace
