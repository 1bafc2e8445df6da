#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/math/Math.h"
#include "engine/render/particles/ParticleSystem.h"

/// Each of these accepts a missing system.
namespace ParticleSystemUtils {

struct Instance {
    Handle<SceneObject> object;
    Handle<ParticleSystem> system;
};

/// Both parts are empty when the resource does not load.
Instance Create(std::string_view a_resourcePath, Transform* a_parent);
/// Leaves one that is playing alone.
void Play(ParticleSystem* a_system, Vec3 a_localPosition = {}, Quat a_localRotation = {});
/// Also removes its particles and winds it back.
void Stop(ParticleSystem* a_system);

}  // namespace ParticleSystemUtils
