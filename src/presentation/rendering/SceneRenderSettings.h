#pragma once

#include <optional>

#include "engine/render/Environment.h"
#include "engine/render/Light.h"

/// Hands its scene's lighting, bloom, cloud shadows, sky and fog to the shaders. The last one to wake wins.
class SceneRenderSettings final : public Component {
public:
    NESTED_ENUM(FogOverride, None, Off, On = 3);
    NESTED_ENUM(DebugMode, Off, Albedo, Roughness, Metalness, Occlusion, Normals, VertexColours, Chrome,
                DiffuseLighting, MetallicSpec);

    static void Describe(Fields<SceneRenderSettings>& a_fields);
    /// Null once it is gone.
    static SceneRenderSettings* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    void UpdateShaderVars();
    /// The authored debug view shows only in the developer's program.
    void UpdateDebugMode();
    void SetDebugMode(DebugMode a_mode);
    void SetDebugChromeRoughness();
    void OnRaceBegun() { UpdateShaderVars(); }
    void OnRaceFinished();

private:
    void OnCreate() override { OnEnable(); }
    void OnEnable() override;
    void OnUpdate() override;

    void ApplyLight(PropertyBlock& a_globals) const;
    void ApplyCloudShadows(PropertyBlock& a_globals) const;
    void ApplySky(Asset<Material>& a_sky);
    void ApplyFog(Fog& a_fog);

    float m_lightmapScale = 1.0f;
    float m_lightmapSpecScale = 1.0f;
    Asset<Material> m_skyboxOverride;
    Handle<Light> m_directionalLight;
    float m_skyRotation = 0.0f;  ///< degrees
    FogOverride m_fogOverride = FogOverride::None;
    Color m_fogColour = k_clear;
    Fog::Mode m_fogMode = Fog::Mode::ExponentialSquared;
    float m_fogDensity = 0.005f;
    float m_bloomThresholdMin = 0.8f;
    float m_bloomThresholdMax = 1.6f;
    float m_bloomIntensity = 1.5f;
    bool m_enableCloudShadows = false;
    Asset<Texture> m_cloudShadowTexture;
    float m_cloudScale = 1.0f;       ///< repeats per kilometre
    Vec2 m_cloudScroll{9.0f, 7.0f};  ///< repeats per 1,000 seconds
    float m_cloudCover = 0.0f;
    DebugMode m_debugMode = DebugMode::Off;
    float m_debugChromeRoughness = 0.0f;

    Asset<Material> m_skyboxDefault;
    std::optional<Fog> m_fogDefault;
    PropertyId m_cloudCoverShaderProperty = "_CloudCover";
};
