/*
 * Loads particle effects from templates and starts or stops them, doing nothing for a system that
 * is missing or already in the wanted state.
 */
#include "presentation/props/ParticleSystemUtils.h"

#include "engine/scene/SceneObject.h"
#include "presentation/props/TemplateUtils.h"

namespace ParticleSystemUtils {

Instance Create(std::string_view a_resourcePath, Transform* a_parent) {
    SceneObject* object = TemplateUtils::InstantiateTemplate(a_resourcePath, a_parent);
    // A template can load without a ParticleSystem on its root object, so system may be empty
    // while object is not.
    return {object, object ? object->GetComponent<ParticleSystem>() : nullptr};
}

void Play(ParticleSystem* a_system, Vec3 a_localPosition, Quat a_localRotation) {
    if (!a_system || a_system->IsPlaying()) return;
    // Moved while inactive, so that it leaves no trail on the way.
    a_system->Object().SetActive(false);
    a_system->GetTransform().SetLocalPosition(a_localPosition);
    a_system->GetTransform().SetLocalRotation(a_localRotation);
    a_system->Object().SetActive(true);
    // Activating the object need not start the system, as SetPlaysOnEnable can turn that off.
    a_system->Play();
}

void Stop(ParticleSystem* a_system) {
    if (!a_system || !a_system->IsPlaying()) return;
    a_system->Stop(ParticleSystem::Stopping::ClearParticles);
    a_system->SetPlaybackTime(0.0f);
}

}  // namespace ParticleSystemUtils
