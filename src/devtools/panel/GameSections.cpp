/*
 * Draws four sections of the debug panel, whose buttons act within the same call that draws them.
 * Helpers read the current state, word the button after what a press will do, and pass the change
 * on to the race, the difficulty, the event router or the saved data. The Game and Currency
 * sections look for the game at each draw and stay empty without it; the other two do not need it.
 */
#include "devtools/panel/GameSections.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "analytics/KelvoAnalytics.h"
#include "devtools/gui/Gui.h"
#include "engine/canvas/layout/SafeArea.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "foundation/events/EventRouter.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Game.h"
#include "game/analytics/Analytics.h"
#include "game/career/CurrencyManager.h"
#include "game/career/RaceEventManager.h"
#include "race/session/RaceManager.h"
#include "race/track/RaceTrack.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/names/ScreenNames.h"

REGISTER_TYPE(DebugPanel_Game);
REGISTER_TYPE(DebugPanel_Currency);
REGISTER_TYPE(DebugPanel_SaveData);
REGISTER_TYPE(DebugPanel_ScreenSafeArea);

namespace {

constexpr float k_gap = 10.0f;

// The label names the outcome and not the state: a ghost car that is shown gives "Toggle Ghost Car
// OFF". The caller does the switching.
bool SwitchButton(const char* a_name, bool a_isOn) {
    return Gui::Button(Format("Toggle {0} {1}", a_name, a_isOn ? "OFF" : "ON"));
}

void DrawRacingAids(RaceManager& a_race) {
    if (const bool shown = RaceTrack::ShowRacingLineRenderer(); SwitchButton("Track Racing Line", shown)) {
        // A current track is told directly. Without one, the static setter takes the choice, so
        // the button works outside a race too.
        if (RaceTrack* track = a_race.CurrentTrack()) {
            track->ToggleRacingLineRenderer(!shown);
        } else {
            RaceTrack::SetShowRacingLineRenderer(!shown);
        }
    }
    if (const bool shown = RaceManager::ShowGhostCar(); SwitchButton("Ghost Car", shown))
        a_race.SetShowGhostCar(!shown);
    if (const bool shown = RaceManager::ShowRacingLineDebug(); SwitchButton("Racing Line", shown)) {
        RaceManager::SetShowRacingLineState(!shown);
    }
}

void DrawDifficulty(Game& a_game) {
    const bool easy = Game::IsEasyDifficulty();
    Gui::Label(Format("Current Difficulty: {0}", easy ? "Easy" : "Hard"));
    // SetDifficulty takes true for easy, so the negated state is the other difficulty.
    if (Gui::Button(Format("Switch to {0}", easy ? "Hard" : "Easy"))) a_game.SetDifficulty(!easy);
}

void GoTo(ScreenNames a_screen) {
    EventRouter::Global().RouteEvent(KelvoUIEventCode::GoToScreen, EventPayloadGoToScreen(a_screen));
}

void DrawShortCuts(const Game& a_game) {
    Gui::Label("Go to: ");
    if (Gui::Button("Practice Mode")) {
        EventRouter::Global().RouteEvent(KelvoUIEventCode::OpenPopup, PopupNames::TrackSelectPopup);
    }
    if (Gui::Button("Car Selection")) GoTo(ScreenNames::CarSelectScreen);
    if (Gui::Button("Home Screen")) GoTo(ScreenNames::HomeScreen);
    // Returns unless this button was pressed, so a further short cut belongs above this line.
    if (!Gui::Button("Continue Event")) return;
    // An event under way is resumed; otherwise the player is sent to choose one.
    if (RaceEventManager::IsRaceEventInProgress()) {
        a_game.GetRaceEventManager().ContinueRaceEvent();
    } else {
        GoTo(ScreenNames::EventSelectScreen);
    }
}

/// The data folder may have been chosen by hand, and hold files that are not ours.
bool IsGhostFile(const std::filesystem::directory_entry& a_entry) {
    const Path& path = a_entry.path();
    // All three tests must hold: BestRaceTrackTime_3.ghost goes, while BestRaceTrackTime_3.txt,
    // other.ghost and a folder with a matching name stay.
    return a_entry.is_regular_file() && path.extension() == ".ghost" &&
           path.filename().string().starts_with("BestRaceTrackTime_");
}

void DeleteGhostFiles() {
    // Looks at the data folder itself and not into its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(Host::Current().DataFolder())) {
        if (!IsGhostFile(entry)) continue;
        // A file that cannot be removed is logged, and the loop goes on to the next.
        if (const auto removed = Files::Remove(entry.path()); !removed) Log::Error(removed.error);
    }
}

}  // namespace

void DebugPanel_Game::RenderDebugPanel() {
    Game* game = Game::Instance();
    if (!game) return;
    DrawRacingAids(game->GetRaceManager());
    Gui::Space(k_gap);
    DrawDifficulty(*game);
    Gui::Space(k_gap);
    DrawShortCuts(*game);
    Gui::Space(k_gap);
    // Last in the method, because the throw skips whatever follows. The panel's RunSection catches
    // it, logs it and shows its text in this section. The crash reporter is told separately, and
    // only if analytics exist.
    if (Gui::Button("Throw Non-Fatal Exception")) {
        if (KelvoAnalytics* analytics = KelvoAnalytics::Get()) analytics->LogToCrashReporter("Non-fatal");
        throw std::runtime_error("Test Exception");
    }
}

void DebugPanel_Currency::RenderDebugPanel() {
    if (!Game::Instance()) return;
    CurrencyManager& wallet = Game::Current().GetCurrencyManager();
    if (Gui::Button("CLEAR Coins")) wallet.SetCurrency(CurrencyType::Coins, 0);
    // These add to the balance, whereas the button above sets it outright.
    for (const int amount : {10, 100, 10000}) {
        if (Gui::Button(Format("Add {0:N0} Coins", amount))) wallet.UpdateCurrency(CurrencyType::Coins, amount, {}, {});
    }
}

void DebugPanel_SaveData::RenderDebugPanel() {
    if (!Gui::Button("Clear Save Data")) return;
    // One press does all of this, with no question asked. The stores are separate, so a new kind
    // of saved data needs its own call here, ahead of Quit.
    Analytics::DestroyDataFile();
    RaceEventManager::DestroyRaceEventDataFile();
    KelvoPlayerPrefs::DeleteAll();
    SettingsStore::Current().DeleteAll();
    DeleteGhostFiles();
    Application::Current().Quit();
}

void DebugPanel_ScreenSafeArea::RenderDebugPanel() {
    using enum SafeArea::Simulation;
    // Pairs each label with the simulation it selects, so another preview needs only another row.
    constexpr std::pair<const char*, SafeArea::Simulation> k_devices[] = {{"None", None},
                                                                          {"iPhoneX Preview", NotchedPhone},
                                                                          {"iPhoneXsMax Preview", LargeNotchedPhone},
                                                                          {"Pixel3XL_LSL Preview", CutoutOnLeft},
                                                                          {"Pixel3XL_LSR Preview", CutoutOnRight}};
    Gui::Label("**Editor-Only functionality**");
    // The buttons are still drawn, but take no press, so Simulate is not reached from here.
    Gui::Disabled([&] {
        for (const auto& [label, simulation] : k_devices) {
            if (Gui::Button(label)) SafeArea::Simulate(simulation);
        }
    });
}
