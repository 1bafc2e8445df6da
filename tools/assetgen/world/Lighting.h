#pragma once

#include "assetgen/picture/Picture.h"
#include "assetgen/world/Landscape.h"

/// A warm sun and a cool sky.
struct Daylight {
    /// The sun stands to the left of the cameras and a little behind them, so that shadows show.
    static Daylight For(const Course& a_course, const SceneryRecipe& a_recipe);

    /// a_sun and a_sky are the shares of each that reach the surface.
    Color On(Vec3 a_normal, float a_sun, float a_sky) const;

    Vec3 towardsSun;
    Color sun;
    Color sky;
    Color bounce;  ///< from below
};

/// Multiplies the light into the landscape's colours. Shadows on the land, the water and the road are too fine for
/// their corners, so those are returned as a picture of the core from above, with +z at the top.
Picture BakeLight(Landscape& a_landscape, const Daylight& a_daylight);
