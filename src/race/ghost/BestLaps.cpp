/*
 * Derives a best lap's key and ghost file from the track and lap count.
 */
#include "race/ghost/BestLaps.h"

#include "engine/core/Format.h"
#include "engine/host/Application.h"

std::string BestLaps::TimeKey(std::string_view a_trackId, int a_laps) {
    // "tracks/Forest" with 3 laps gives "BestRaceTrackTime_Forest_3Laps".
    return Format("BestRaceTrackTime_{0}_{1}Laps", Path(a_trackId).filename().string(), a_laps);
}

Path BestLaps::GhostFile(std::string_view a_trackId, int a_laps) {
    return Application::Current().GetHost().DataFolder() / (TimeKey(a_trackId, a_laps) + ".ghost");
}
