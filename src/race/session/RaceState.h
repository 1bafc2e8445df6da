#pragma once

#include "engine/core/data/Enum.h"

/// Idle is also the paused state.
NAMED_ENUM(RaceState, Idle, Countdown, Racing, RaceOver);
