#pragma once

#include <string>
#include <string_view>

#include "engine/core/Files.h"

/// Where the best time on a track is kept in the settings, and its ghost in the data folder.
/// A track goes by its template's address; only the last part of that counts.
namespace BestLaps {

std::string TimeKey(std::string_view a_trackId, int a_laps);
Path GhostFile(std::string_view a_trackId, int a_laps);

}  // namespace BestLaps
