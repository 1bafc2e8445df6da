#pragma once

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "engine/core/math/Ray.h"

/// Where particles start and which way they leave. Cone, Hemisphere and Box point along +z; Circle spreads in xy.
struct EmitterShape {
    NESTED_ENUM(Kind, Cone, Sphere, Hemisphere, Box, Circle);

    static void Describe(Fields<EmitterShape>& a_fields);

    Kind kind = Kind::Cone;
    float radius = 0.0f;
    float innerRadius = 0.0f;  ///< Cone and Circle leave this much of their middle empty
    float angle = 25.0f;       ///< degrees from a cone's axis to its side
    Vec3 size{1.0f};           ///< of a box

    Ray Draw(Random& a_random) const;
};
