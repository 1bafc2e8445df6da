#pragma once

#include <string>
#include <vector>

#include "assetgen/world/Course.h"
#include "assetgen/world/SceneryRecipe.h"

struct PlacedProp {
    std::string name;
    Vec3 position;
    float yaw = 0.0f;
};

/// Everything round one track, before it is lit.
struct Landscape {
    /// Throws DataError.
    static Landscape Build(const Course& a_course, const SceneryRecipe& a_recipe, const ModelLibrary& a_models);

    Shape land;  ///< with the paving and the paint on the road
    Shape water;
    Shape objects;
    Shape details;   ///< the objects too low to be missed from afar
    Shape gantries;  ///< the only things that reach over the road
    std::vector<PlacedProp> props;
    Extent core;  ///< the detailed part
};
