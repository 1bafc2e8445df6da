#pragma once

#include "engine/core/data/Enum.h"

/// The lessons of the first-time tutorial. The names are part of preference keys.
NAMED_ENUM(FTUEFlowNames, None, FirstRace, RewindMechanic, RacingLinePowerup, LeaderboardExplanation,
           DropzoneExplanation);
