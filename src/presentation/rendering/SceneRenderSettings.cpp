/*
 * Sends one component's authored light, bloom, cloud, sky and fog values to the renderer's global
 * property block and its sky and fog settings. Enabling first registers the component in a
 * world-wide service, then sends the values, then sets the debug keywords. The race callbacks go
 * through the same UpdateShaderVars, so a changed field reaches the shaders when that next runs.
 * Sky and fog are written into shared renderer settings, which is why the component remembers
 * defaults for both.
 */
#include "presentation/rendering/SceneRenderSettings.h"

#include "engine/host/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "presentation/rendering/ShaderUtils.h"

namespace {

/// In the order of DebugMode, after Off.
constexpr const char* k_debugKeywords[] = {"DEBUG_ALBEDO",    "DEBUG_ROUGHNESS",        "DEBUG_METALNESS",
                                           "DEBUG_OCCLUSION", "DEBUG_NORMALS",          "DEBUG_VERTEX_COLOURS",
                                           "DEBUG_CHROME",    "DEBUG_DIFFUSE_LIGHTING", "DEBUG_METALLIC_SPEC"};

// Returns a reference, so assigning to the result replaces the component that Instance finds.
Handle<SceneRenderSettings>& Registered() {
    return World::Service<Handle<SceneRenderSettings>>();
}

// Takes the first enabled light whose mask holds layer 0, or null when there is none.
const Light* FindLightOfDefaultLayer() {
    for (const Light* light : Scenes::Current().FindComponents<Light>()) {
        if (light->IsEnabled() && light->CullingMask().Contains(0)) return light;
    }
    return nullptr;
}

}  // namespace

REGISTER_TYPE(SceneRenderSettings);

void SceneRenderSettings::Describe(Fields<SceneRenderSettings>& a_fields) {
    a_fields.Base<Component>().FIELD(m_lightmapScale).FIELD(m_lightmapSpecScale).FIELD(m_skyboxOverride);
    a_fields.FIELD(m_directionalLight).FIELD(m_skyRotation);
    a_fields.FIELD(m_fogOverride).FIELD(m_fogColour).FIELD(m_fogMode).FIELD(m_fogDensity);
    a_fields.FIELD(m_bloomThresholdMin).FIELD(m_bloomThresholdMax).FIELD(m_bloomIntensity);
    a_fields.FIELD(m_enableCloudShadows).FIELD(m_cloudShadowTexture).FIELD(m_cloudScale).FIELD(m_cloudScroll);
    a_fields.FIELD(m_cloudCover).FIELD(m_debugMode).FIELD(m_debugChromeRoughness);
    a_fields.METHOD(UpdateShaderVars).METHOD(UpdateDebugMode).METHOD(SetDebugMode).METHOD(SetDebugChromeRoughness);
    a_fields.METHOD(OnRaceBegun).METHOD(OnRaceFinished);
}

SceneRenderSettings* SceneRenderSettings::Instance() {
    return Registered().Get();
}

void SceneRenderSettings::UpdateShaderVars() {
    RenderSystem& renderer = RenderSystem::Current();
    PropertyBlock& globals = renderer.Globals();
    globals.SetFloat(m_cloudCoverShaderProperty, m_cloudCover);
    globals.SetFloat("_LightmapScale", m_lightmapScale);
    globals.SetFloat("_LightmapSpecScale", m_lightmapSpecScale);
    globals.SetFloat("_BloomThresholdMin", m_bloomThresholdMin);
    globals.SetFloat("_BloomThresholdMax", m_bloomThresholdMax);
    globals.SetFloat("_BloomIntensity", m_bloomIntensity);
    globals.SetKeyword("BLOOM", m_bloomIntensity > 0.0f);
    globals.SetFloat("_SkyRotation", m_skyRotation);
    ApplyLight(globals);
    ApplyCloudShadows(globals);
    ApplySky(renderer.Settings().sky);
    ApplyFog(renderer.Settings().fog);
}

void SceneRenderSettings::UpdateDebugMode() {
    // Passing Off clears all the debug keywords, whatever mode was authored.
    if (!Application::Current().IsDevelopmentBuild()) return SetDebugMode(DebugMode::Off);
    SetDebugMode(m_debugMode);
    SetDebugChromeRoughness();
}

void SceneRenderSettings::SetDebugMode(DebugMode a_mode) {
    // Counting starts at 1 because Off is 0 and has no keyword. Chrome is 7 and so switches on the
    // seventh entry, DEBUG_CHROME, while the others go off; Off matches none. Reordering either
    // list alone would break the pairing.
    for (int mode = 1; const char* keyword : k_debugKeywords) {
        RenderSystem::Current().Globals().SetKeyword(keyword, mode++ == static_cast<int>(a_mode));
    }
    if (a_mode == DebugMode::Chrome) SetDebugChromeRoughness();
}

void SceneRenderSettings::SetDebugChromeRoughness() {
    RenderSystem::Current().Globals().SetFloat("_DebugChromeRoughness", m_debugChromeRoughness);
}

void SceneRenderSettings::OnRaceFinished() {
    // This overwrites the component's own value, so later calls of UpdateShaderVars send 0 as
    // well.
    m_cloudCover = 0.0f;
    UpdateShaderVars();
}

void SceneRenderSettings::OnEnable() {
    Registered() = this;
    UpdateShaderVars();
    UpdateDebugMode();
}

void SceneRenderSettings::OnUpdate() {
    // Lets a surviving component take over once the registered one is gone; the first to update
    // wins.
    if (HasInstance()) return;
    Registered() = this;
    UpdateShaderVars();
}

void SceneRenderSettings::ApplyLight(PropertyBlock& a_globals) const {
    const Light* light = m_directionalLight ? m_directionalLight.Get() : FindLightOfDefaultLayer();
    // Without a light the three globals keep whatever they last held.
    if (!light) return;
    // Forward is the way the light shines, so the negated vector points towards the light.
    a_globals.SetVector("_EnvLightDir", Vec4(-light->GetTransform().Forward(), 0.0f));
    // Intensity is multiplied in before the squaring, so doubling it makes the sent colour four
    // times as strong.
    a_globals.SetVector("_EnvLightColor", ShaderUtils::ToLinear(light->GetColor() * light->Intensity()));
    a_globals.SetInt("_UseDirectionalLightOverride", m_directionalLight ? 1 : 0);
}

void SceneRenderSettings::ApplyCloudShadows(PropertyBlock& a_globals) const {
    const bool cloudy = m_enableCloudShadows && m_cloudShadowTexture;
    a_globals.SetKeyword("CLOUD_SHADOWS", cloudy);
    a_globals.SetTexture("_CloudShadowTexture", cloudy ? m_cloudShadowTexture : nullptr);
    // Dividing by 1,000 turns the authored units into repeats per second and per metre: scroll (9,
    // 7) and scale 1 become (0.009, 0.007, 0.001, 0).
    a_globals.SetVector("_CloudShadowParameters",
                        cloudy ? Vec4(m_cloudScroll, m_cloudScale, 0.0f) / 1000.0f : Vec4(0.0f, 0.0f, 1.0f, 1.0f));
}

// The override wins. Without one, the first call remembers the material it finds and later calls
// put that one back.
void SceneRenderSettings::ApplySky(Asset<Material>& a_sky) {
    if (m_skyboxOverride) {
        a_sky = m_skyboxOverride;
    } else if (m_skyboxDefault) {
        a_sky = m_skyboxDefault;
    } else {
        m_skyboxDefault = a_sky;
    }
}

void SceneRenderSettings::ApplyFog(Fog& a_fog) {
    switch (m_fogOverride) {
        // The start and end distances are carried over, since this component has no fields for
        // them.
        case FogOverride::On: a_fog = {true, m_fogColour, m_fogMode, m_fogDensity, a_fog.start, a_fog.end}; break;
        case FogOverride::Off: a_fog.enabled = false; break;
        case FogOverride::None:
            // The snapshot is taken once, so that later calls restore it instead of picking up fog
            // written by On or Off.
            if (!m_fogDefault) m_fogDefault = a_fog;
            a_fog = *m_fogDefault;
            break;
    }
}
