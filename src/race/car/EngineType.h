#pragma once

#include "engine/core/data/Enum.h"

/// Which set of engine loops a car sounds with.
NAMED_ENUM(EngineType, Buggy, Supercar, V4, V8);
