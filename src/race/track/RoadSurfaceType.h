/*
 * Names the road surfaces; Count stands last, after the real ones.
 */
#pragma once

#include "engine/core/data/Enum.h"

NAMED_ENUM(RoadSurfaceType, Asphalt, Dirt, WaterCrossing, TrackBumps, Puddle, Count);
