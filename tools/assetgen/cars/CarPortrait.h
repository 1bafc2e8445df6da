#pragma once

#include "assetgen/mesh/Shape.h"
#include "assetgen/picture/Picture.h"

/// The car from the front and a little above, in studio light, over its shadow on a clear background.
Picture PhotographCar(const Shape& a_car, IVec2 a_size);
