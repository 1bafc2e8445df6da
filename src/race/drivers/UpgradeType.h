#pragma once

#include "engine/core/data/Enum.h"

/// A car stat that coins can raise for good.
NAMED_ENUM(UpgradeType, Acceleration, Braking, Speed, Handling, Offroad, Bumps);

/// What a boost improves for the rest of an event. Random is replaced by another type when it is offered.
NAMED_ENUM(BoostType, Random, Acceleration, Braking, Speed, Handling, Offroad, Bumps, Rewind, Wipers, RacingLine);
