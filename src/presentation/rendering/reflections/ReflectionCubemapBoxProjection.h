/*
 * Holds a hand-set projection box that needs no ReflectionCubemap in the scene.
 */
#pragma once

#include "engine/render/shading/Material.h"

/// A fixed box for a material's reflections.
struct ReflectionCubemapBoxProjection {
    static void Describe(Fields<ReflectionCubemapBoxProjection>& a_fields);

    void SetShaderProperties(Material& a_material) const;

    Vec3 CubemapPos;
    // The limits are sent as they stand, not relative to CubemapPos: the defaults span -5 to 5
    // around the origin.
    float BoxMinX = -5.0f;
    float BoxMaxX = 5.0f;
    float BoxMinY = -5.0f;
    float BoxMaxY = 5.0f;
    float BoxMinZ = -5.0f;
    float BoxMaxZ = 5.0f;
};
