#pragma once

#include <string>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/WindZone.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "race/sim/ScreenSplat.h"

/// What lands on the lens: water and mud, a veil of sand, and the wind lines of a boost.
class PostEffectsCameraController final : public Component {
public:
    static void Describe(Fields<PostEffectsCameraController>& a_fields);

    bool Active() const { return m_active; }
    void SetActive(bool a_active) { m_active = a_active; }

    /// Water, or mud, that stays for about that many seconds.
    void EmitMudSplatter(ScreenSplat a_splat, float a_duration);
    void OnRestart();
    void SetEmissionRates(float a_emissionRateWater, float a_emissionRateMud, bool a_clear);

private:
    void OnCreate() override;
    void CreateWindLines(float a_aspect);
    void ClearSand();

    Handle<ParticleSystem> m_splatterWater;
    Handle<ParticleSystem> m_splatterMud;
    Handle<MeshRenderer> m_splatterSand;
    float m_emissionScaleWater = 8.0f;
    float m_sandFadeInSpeed = 0.1f;
    float m_sandFadeOutSpeed = 0.2f;
    int m_debugEmissionWater = 0;
    Handle<WindZone> m_wind;
    float m_emissionSpeedMin = 10.0f;
    float m_emissionSpeedMax = 60.0f;
    std::string m_boostWindLines = "BoostWindLines";  ///< a resource
    float m_boostWindLinesFadeIn = 0.3f;

    Asset<Material> m_sandMaterial;
    Handle<ParticleSystem> m_boostWindLinesParticleSystem;
    bool m_active = true;
};
