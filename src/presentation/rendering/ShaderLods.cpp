/*
 * Turns one level into shader keywords and quality switches, kept in a world service. Create seeds
 * the level from the engine's quality index, and SetLod overwrites the switches that depend on it.
 */
#include "presentation/rendering/ShaderLods.h"

#include "engine/host/Application.h"
#include "engine/render/QualityLevels.h"
#include "engine/render/RenderSystem.h"

void ShaderLods::Create() {
    SetLod(QualityLevels::Current().Index());
}

void ShaderLods::SetLod(int a_lod) {
    using enum ResolutionScale;
    Get().m_lod = a_lod;
    // Clears the other levels' keywords, so at most one is on; a level outside 0 to 2 leaves none
    // on.
    for (int lod = LowLod; lod <= HighLod; ++lod)
        RenderSystem::Current().Globals().SetKeyword(GetLodKeyword(lod), lod == a_lod);
    const bool high = a_lod == HighLod;
    EnableParticleShading(high);
    EnableReflectionCubemapBlending(high);
    SetNumSpecularLights(high ? MaxSpecularLights : MinSpecularLights);
    SetParticleResolutionScale(high ? Full : a_lod == MidLod ? Half : Quarter);
    // The scene's scale comes from the stored setting, not the level, and is Full when nothing is
    // stored.
    const int stored = Application::Current().Settings().GetInt("ScreenRes", static_cast<int>(Full));
    SetSceneResolutionScale(static_cast<ResolutionScale>(stored));
}

std::string ShaderLods::GetLodKeyword(int a_lod) {
    return Format("SHADER_LOD_{0}", a_lod);
}

void ShaderLods::EnableParticleShading(bool a_enable) {
    Get().m_particleShading = a_enable;
    RenderSystem::Current().Globals().SetKeyword(ParticleShadingKeyword, a_enable);
}

ShaderLods& ShaderLods::Get() {
    return World::Service<ShaderLods>();
}
