/*
 * Presses the buttons of the game's debug sections and checks what they change in the game, the
 * tutorial and the stored data. OpenSection installs the services and the developer tools, loads
 * the main scene and opens one section, after which the tests find buttons by label. A label that
 * is not drawn makes the press throw.
 */
#include <gmock/gmock.h>

#include "app/setup/Launch.h"
#include "devtools/DevToolsTest.h"
#include "devtools/DeveloperTools.h"
#include "devtools/panel/DebugPanel.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Game.h"
#include "game/career/CurrencyManager.h"
#include "game/tutorial/FTUEManager.h"
#include "race/ghost/BestLaps.h"
#include "race/session/RaceManager.h"
#include "race/track/RaceTrack.h"

class GameSections : public DevToolsTest {
protected:
    void OpenSection(const std::string& a_name) {
        InstallServices(*m_application);
        StartDeveloperTools(*m_application);
        Scenes::Current().Load("MainScene");
        DebugPanel::Show();
        RunFor(1);
        PressGui(a_name);
    }
};

TEST_F(GameSections, SwitchTheRacingAidsAndTheDifficulty) {
    OpenSection("Game");
    const std::pair<std::string, bool (*)()> aids[] = {{"Track Racing Line", RaceTrack::ShowRacingLineRenderer},
                                                       {"Ghost Car", RaceManager::ShowGhostCar},
                                                       {"Racing Line", RaceManager::ShowRacingLineDebug}};
    for (const auto& [name, isOn] : aids) {
        const bool before = isOn();
        // The button names the state it switches to, so the label has to be built from the current
        // one; the opposite label would not be found.
        PressGui("Toggle " + name + (before ? " OFF" : " ON"));
        EXPECT_NE(isOn(), before) << name;
    }
    const bool wasEasy = Game::IsEasyDifficulty();
    PressGui(wasEasy ? "Switch to Hard" : "Switch to Easy");
    EXPECT_NE(Game::IsEasyDifficulty(), wasEasy);

    PressGui("Throw Non-Fatal Exception");
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Test Exception")));
}

TEST_F(GameSections, ChangeTheCoins) {
    OpenSection("Currency");
    // The CLEAR after the first press makes the starting balance irrelevant: 10 + 100 + 10,000
    // leaves 10110.
    for (const char* button : {"Add 10 Coins", "CLEAR Coins", "Add 10 Coins", "Add 100 Coins", "Add 10,000 Coins"}) {
        PressGui(button);
    }
    EXPECT_EQ(Game::Current().GetCurrencyManager().Coins(), 10110);
}

TEST_F(GameSections, MarkALesson) {
    OpenSection("Tutorial");
    EXPECT_THAT(GuiLabels(), testing::Not(testing::Contains("None")));
    PressGui("Completed");
    EXPECT_TRUE(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::FirstRace));
    EXPECT_FALSE(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::RewindMechanic));
    // Read after the Completed press, so the test asks for a flip and not for a given starting
    // value.
    const bool started = FTUEManager::HasUserStartedFTUEFlow(FTUEFlowNames::FirstRace);
    PressGui("Started");
    EXPECT_NE(FTUEManager::HasUserStartedFTUEFlow(FTUEFlowNames::FirstRace), started);
}

TEST_F(GameSections, ClearingTheSaveDataSparesOtherFiles) {
    OpenSection("Save Data");
    KelvoPlayerPrefs::SetInt("Progress", 3);
    SettingsStore::Current().SetInt("Best", 3);
    const Path folder = m_host.DataFolder();
    const Path ghost = BestLaps::GhostFile("tracks/CloverRun", 1);
    // Near misses: another ghost name in the same folder, and the right name in a subfolder. Both
    // must survive the clearing.
    const Path others[] = {folder / "Halloween.ghost", folder / "backup" / ghost.filename()};
    // The writes are asserted, since a ghost that was not written would pass the later check that
    // it is gone.
    for (const Path& file : {ghost, others[0], others[1]}) ASSERT_TRUE(Files::Write(file, "bytes"));

    PressGui("Clear Save Data");
    EXPECT_EQ(m_application->ExitCode(), 0);
    // After a restart the checks see what a new run finds, not values left in memory.
    Restart();
    EXPECT_FALSE(KelvoPlayerPrefs::HasKey("Progress"));
    EXPECT_FALSE(SettingsStore::Current().HasKey("Best"));
    EXPECT_FALSE(Files::Exists(ghost));
    EXPECT_TRUE(std::ranges::all_of(others, Files::Exists));
}
