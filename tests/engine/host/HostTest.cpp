#include "engine/host/Input.h"
#include "support/EngineTest.h"

namespace {

using HostTest = EngineTest;

TEST_F(HostTest, ATapWithinOneFrameIsSeenAndLosingFocusLetsGo) {
    const Input& input = Input::Current();
    m_host.Post(KeyInput{Key::A, true});
    m_host.Post(KeyInput{Key::A, false});
    m_host.Post(KeyInput{*KeyFromSdlName("Space"), true});
    m_host.Post(PointerInput{PointerInput::Action::Press, {10, 20}, 0});
    Step();
    EXPECT_TRUE(input.WasPressed(Key::A) && input.WasReleased(Key::A) && !input.IsHeld(Key::A));
    EXPECT_TRUE(input.IsHeld(Key::Space) && input.IsHeld(Key::Mouse0));

    m_host.Post(FocusChange{false});
    Step();
    EXPECT_TRUE(input.WasReleased(Key::Space));
    EXPECT_TRUE(input.HeldPointers().empty());
}

TEST_F(HostTest, SettingsSurviveARestartAndABrokenFileIsSetAside) {
    SettingsStore::Current().SetFloat("Best", 31.42f);
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetFloat("Best"), 31.42f);
    EXPECT_EQ(SettingsStore::Current().GetInt("Best", -1), -1);

    const Path file = m_host.DataFolder() / SettingsStore::k_fileName;
    ASSERT_TRUE(Files::Write(file, "{broken"));
    Restart();
    EXPECT_FALSE(SettingsStore::Current().HasKey("Best"));
    EXPECT_EQ(Files::Read(file.string() + ".bad"), "{broken");
}

TEST_F(HostTest, BrokenSettingsAreNotWrittenOverUntilTheyAreSetAside) {
    const Path file = m_host.DataFolder() / "other.json";
    const Path aside = file.string() + ".bad";
    ASSERT_TRUE(Files::Write(file, "{broken"));
    ASSERT_TRUE(Files::Write(aside / "obstacle", "x"));
    SettingsStore store(file);
    store.SetInt("Camera", 2);
    store.Save();
    EXPECT_EQ(Files::Read(file), "{broken");
    EXPECT_EQ(m_log.TakeErrors().size(), 2u);

    std::filesystem::remove_all(aside);
    store.Save();
    EXPECT_EQ(Files::Read(aside), "{broken");
    EXPECT_EQ(SettingsStore(file).GetInt("Camera"), 2);
}

}  // namespace
