#pragma once

#include <string>
#include <string_view>

#include "engine/core/Files.h"

/// Where the best lap on a track is kept: its ghost, which holds its time, in the data folder, under the name that the
/// settings once kept that time by.
/// A track goes by its template's address; only the last part of that counts.
namespace BestLaps {

std::string TimeKey(std::string_view a_trackId, int a_laps);
Path GhostFile(std::string_view a_trackId, int a_laps);

}  // namespace BestLaps
