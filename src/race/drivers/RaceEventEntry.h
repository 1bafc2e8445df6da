#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/guid/GUID.h"
#include "race/drivers/RacerData.h"

/// One driver on an event's leaderboard. Times are in seconds.
struct RaceEventEntry {
    /// Shortest time first; an absent entry comes last, and a time that is not a number first.
    template <float RaceEventEntry::* Time>
    struct SortBy {
        bool operator()(const RaceEventEntry* a_left, const RaceEventEntry* a_right) const {
            if (!a_left || !a_right) return a_left && !a_right;
            return !std::isnan(a_right->*Time) && !(a_left->*Time >= a_right->*Time);
        }
    };

    std::string name;
    float totalTime = 0.0f;     ///< with penalties
    float lastRaceTime = 0.0f;  ///< 0 when the stage was not raced
    float splitTime = 0.0f;     ///< in a stage's results: behind its winner
    int position = -1;          ///< from 1; -1 before the first stage
    int prevPosition = -1;
    bool isPlayer = false;
    bool inDropZone = false;
    bool isEliminated = false;
    GUID carGuid;
    std::shared_ptr<const RacerData> racerData;  ///< null for the player; shared with the entry's copies

    using SortByRaceTime = SortBy<&RaceEventEntry::lastRaceTime>;
    using SortByTotalTime = SortBy<&RaceEventEntry::totalTime>;
};

/// No element is null. Entries are told apart by identity, which sorting keeps.
using RaceEventEntries = std::vector<std::shared_ptr<RaceEventEntry>>;
