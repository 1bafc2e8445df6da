#pragma once

#include <string>

#include "assetgen/pipeline/Job.h"
#include "assetgen/world/Course.h"
#include "assetgen/world/SceneryRecipe.h"

/// A biome's recipe with the track's own, if it has one, laid over it. Throws DataError.
SceneryRecipe ReadSceneryRecipe(const std::string& a_biome, const std::string& a_track = {});

/// A track's scenery scene with its model and light map, and the track's picture.
Outputs MakeScenery(const std::string& a_track, const Course& a_course, const SceneryRecipe& a_recipe,
                    const ModelLibrary& a_models);
