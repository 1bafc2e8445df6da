/*
 * Forwards calls to the static ShaderLods state, so several instances act on the same settings.
 */
#pragma once

#include "engine/scene/Component.h"
#include "presentation/rendering/ShaderLods.h"

/// Lets a scene's listeners call the setters of ShaderLods.
class ShaderLodsControl final : public Component {
public:
    static void Describe(Fields<ShaderLodsControl>& a_fields);

    void SetLod(int a_lod) { ShaderLods::SetLod(a_lod); }
    void EnableParticleShading(bool a_enable) { ShaderLods::EnableParticleShading(a_enable); }
    void EnableReflectionCubemapBlending(bool a_enable) { ShaderLods::EnableReflectionCubemapBlending(a_enable); }
    // Sets the current count, not a lasting ceiling: the next SetLod replaces it with 1 or 2.
    void SetMaxSpecularLights(int a_count) { ShaderLods::SetNumSpecularLights(a_count); }
};
