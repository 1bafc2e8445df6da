/*
 * Keeps the current level and its switches as state shared across the world, reached through
 * static accessors. SetLod is the main entry and rewrites most of the switches, so a single
 * setter's change lasts until the next SetLod.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/data/Enum.h"

/// The shaders' level of detail, and the switches that follow from it.
class ShaderLods {
public:
    /// A divisor.
    NESTED_ENUM(ResolutionScale, Full = 1, Half = 2, Quarter = 4, Eighth = 8);

    // SetLod walks the levels from LowLod to HighLod, so they must stay consecutive and ascending.
    static constexpr int HighLod = 2;
    static constexpr int MidLod = 1;
    static constexpr int LowLod = 0;
    static constexpr int MinSpecularLights = 1;
    static constexpr int MaxSpecularLights = 2;
    static constexpr std::string_view ParticleShadingKeyword = "PARTICLE_SHADING";
    // Entry 0 names one light and entry 1 two, so an index is the count less one.
    static constexpr std::array<std::string_view, 2> SpecularLightKeywords{"ONE_SPEC_LIGHT", "TWO_SPEC_LIGHTS"};

    /// Takes the engine's quality level as the level.
    static void Create();
    static int Lod() { return Get().m_lod; }
    static void SetLod(int a_lod);
    static std::string GetLodKeyword(int a_lod);

    static bool ParticleShading() { return Get().m_particleShading; }
    static void EnableParticleShading(bool a_enable);
    static bool ReflectionCubemapBlending() { return Get().m_reflectionCubemapBlending; }
    // Sets no keyword: ReflectionCubemapsManager reads the flag when it chooses between one
    // cubemap and two.
    static void EnableReflectionCubemapBlending(bool a_enable) { Get().m_reflectionCubemapBlending = a_enable; }
    static int NumSpecularLights() { return Get().m_numSpecularLights; }
    // Stores the count as given, without clamping it to the two limits above.
    static void SetNumSpecularLights(int a_count) { Get().m_numSpecularLights = a_count; }

    static ResolutionScale DepthResolutionScale() { return Get().m_depthResolutionScale; }
    // SetLod does not touch this scale, so it stays Full until set here.
    static void SetDepthResolutionScale(ResolutionScale a_scale) { Get().m_depthResolutionScale = a_scale; }
    static ResolutionScale ParticleResolutionScale() { return Get().m_particleResolutionScale; }
    static void SetParticleResolutionScale(ResolutionScale a_scale) { Get().m_particleResolutionScale = a_scale; }
    static ResolutionScale SceneResolutionScale() { return Get().m_sceneResolutionScale; }
    static void SetSceneResolutionScale(ResolutionScale a_scale) { Get().m_sceneResolutionScale = a_scale; }

private:
    static ShaderLods& Get();

    // These initial values hold until the first SetLod and do not follow from the level: it reads
    // HighLod while the light count is still 0.
    int m_lod = HighLod;
    bool m_particleShading = false;
    bool m_reflectionCubemapBlending = false;
    int m_numSpecularLights = 0;
    ResolutionScale m_depthResolutionScale = ResolutionScale::Full;
    ResolutionScale m_particleResolutionScale = ResolutionScale::Full;
    ResolutionScale m_sceneResolutionScale = ResolutionScale::Full;
};
