#pragma once

#include "assetgen/picture/Picture.h"
#include "assetgen/world/Landscape.h"

/// The whole of a lit landscape and its road from the air, for the menus.
Picture PhotographTrack(const Course& a_course, const SceneryRecipe& a_recipe, const Landscape& a_landscape,
                        const Picture& a_lightMap);
