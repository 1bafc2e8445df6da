#pragma once

#include <string>

#include "assetgen/pipeline/Job.h"
#include "assetgen/world/SceneryRecipe.h"
#include "race/track/RoadSurfaceType.h"

/// textures/road/BIOME followed by Asphalt, Dirt, Bumps, Puddle, RunOffStraight and RunOffCorner.
Outputs MakeRoadTextures(const std::string& a_biome, const SceneryRecipe& a_recipe);

/// The paint of one of a road's surfaces; a_uv is in road widths, across and along.
Color RoadColor(RoadSurfaceType a_surface, const SceneryRecipe& a_recipe, Vec2 a_uv);
