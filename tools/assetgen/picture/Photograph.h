#pragma once

#include <functional>
#include <span>

#include "assetgen/mesh/Shape.h"
#include "assetgen/picture/Picture.h"

struct Viewpoint {
    Vec3 position;
    Vec3 target;
    float fieldOfView = 30.0f;  ///< vertical, degrees
};

struct Subject {
    const Shape* shape = nullptr;
    /// The colour of a point on the surface; without it, the corners' own. Alpha below 1 blends.
    std::function<Color(const Corner&)> shade;
};

/// Draws the subjects' front faces, in order, with smoothed edges.
Picture Photograph(std::span<const Subject> a_subjects, const Viewpoint& a_viewpoint, IVec2 a_size,
                   Color a_background = k_clear);
