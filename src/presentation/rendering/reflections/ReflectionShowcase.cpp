/*
 * Swings an object through the scene's reflection boxes and copies the manager's answer into its
 * material on each update. Starting captures every cubemap found and loads the manager, which the
 * updates then query; destruction frees the manager's state.
 */
#include "presentation/rendering/reflections/ReflectionShowcase.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "presentation/rendering/ShaderLods.h"
#include "presentation/rendering/reflections/ReflectionCubemapsManager.h"

REGISTER_TYPE(ReflectionShowcase);

void ReflectionShowcase::Describe(Fields<ReflectionShowcase>& a_fields) {
    a_fields.Base<Component>().FIELD(m_renderer).FIELD(m_swing).FIELD(m_period);
}

void ReflectionShowcase::OnStart() {
    m_middle = GetTransform().Position();
    // The high level switches on cubemap blending; without it the manager returns one cubemap at
    // most.
    ShaderLods::SetLod(ShaderLods::HighLod);
    for (ReflectionCubemap* cubemap : Scenes::Current().FindComponents<ReflectionCubemap>()) cubemap->Capture();
    ReflectionCubemapsManager::Load();
}

void ReflectionShowcase::OnUpdate() {
    // With a period of 8 seconds, the object is at the middle at 0 and at full swing at 2.
    const Vec3 position = m_middle + m_swing * std::sin(2.0f * k_pi * static_cast<float>(Time::Scaled()) / m_period);
    GetTransform().SetPosition(position);

    const auto& active = ReflectionCubemapsManager::GetActiveReflections(position);
    Material& material = *m_renderer->OwnMaterial();
    for (int slot = 0; slot < ReflectionCubemapsManager::ActiveCubemaps::MaxCubemaps; ++slot) {
        // Property names count from 1, array slots from 0.
        const ReflectionCubemapPropertyIDs ids(slot + 1);
        const ReflectionCubemap* cubemap = active.Cubemaps[slot].Get();
        cubemap ? cubemap->SetShaderProperties(material, ids)
                : ReflectionCubemap::SetNullShaderProperties(material, ids);
        // Both slots share one blend property, so only the first weight is written; a blended
        // pair's weights add up to 1.
        if (slot == 0) material.SetFloat(ids.m_blend, active.Weights[0]);
    }
    active.SetShaderKeywords(material);
}

void ReflectionShowcase::OnDestroy() {
    ReflectionCubemapsManager::Free();
}
