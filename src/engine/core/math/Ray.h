#pragma once

#include "engine/core/math/Math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction = k_forward;  ///< of unit length

    Vec3 At(float a_distance) const { return origin + direction * a_distance; }
};
