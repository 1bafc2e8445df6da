/*
 * Starts one-lap races and turns split times into text and colour. StartRace gives the race
 * manager the track, its ghost and ShowResults as the callback that opens the results screen. The
 * split helpers agree that a negative split is a gain.
 */
#include "game/screens/practice/Practice.h"

#include <cmath>

#include "engine/canvas/text/Text.h"
#include "game/Game.h"
#include "game/screens/UIUtils.h"
#include "race/ghost/GhostReplayData.h"
#include "race/session/RaceManager.h"
#include "ui/screens/KelvoScreenManager.h"

namespace Practice {
namespace {

constexpr int k_laps = 1;
// The menus' own red and blue: a pure red or blue glares on their cream panels.
constexpr Color k_slower{232.0f / 255.0f, 65.0f / 255.0f, 60.0f / 255.0f, 1.0f};
constexpr Color k_faster{30.0f / 255.0f, 150.0f / 255.0f, 232.0f / 255.0f, 1.0f};

void ShowResults(const RaceManager::RaceResultData& /*a_result*/) {
    UIUtils::Screens().OpenScreen(ScreenNames::PracticeResultsScreen);
}

}  // namespace

void StartRace(const TrackReference& a_track) {
    Game::Current().GetRaceManager().StartRace(a_track, GhostReplayData::GetTrackGhostData(a_track, k_laps),
                                               &ShowResults);
}

bool IsNewPersonalBest(float a_split) {
    // A tie, a split of exactly 0, is no new best.
    return a_split < 0.0f || std::isinf(a_split);
}

void ShowSplit(Text& a_label, float a_split) {
    // Zero counts as slower, so a tie gets "+" and red. A negative split gets no prefix and is
    // blue.
    const bool isSlower = a_split >= 0.0f;
    a_label.SetText((isSlower ? "+" : "") + UIUtils::Seconds(a_split));
    a_label.SetColor(isSlower ? k_slower : k_faster);
}

}  // namespace Practice
