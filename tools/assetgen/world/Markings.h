#pragma once

#include "assetgen/world/Course.h"
#include "assetgen/world/SceneryRecipe.h"

/// The game's road begins under the cars. This carries it back over the lead-in, with a starting grid painted on it.
Shape PaveGrid(const Course& a_course, const SceneryRecipe& a_recipe);

/// A band across the road, where the nose of a car is when its middle has come that far.
Shape PaintChequers(const Course& a_course, const SceneryRecipe& a_recipe, float a_along);
