#pragma once

#include "assetgen/cars/CarRecipe.h"
#include "assetgen/mesh/Shape.h"

/// The hulls, the cabin, the wheel arches and the livery. Throws DataError.
Shape BuildBodywork(const CarRecipe& a_recipe);
