/*
 * Names the biomes from which a track picks one.
 */
#pragma once

#include "engine/core/data/Enum.h"

NAMED_ENUM(TrackBiomeType, GrassAndTrees, Desert, Alpine, Forests, Snow);
