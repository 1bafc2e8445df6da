#pragma once

#include "engine/core/data/Enum.h"

/// What a car throws on to the lens that follows it.
NAMED_ENUM(ScreenSplat, Water, Mud);
