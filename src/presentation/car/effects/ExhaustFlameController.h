#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "race/host/CarEffects.h"

/// The flame at an exhaust pipe, along its +z, and the burst with which it lights and goes out.
class ExhaustFlameController final : public Component, public IExhaustFlame {
public:
    static constexpr float k_exhaustBurstFlameSpeed = 5.0f;
    static constexpr float k_exhaustBurstFlameSize = 0.6f;
    static constexpr float k_oversize = 2.0f;

    static void Describe(Fields<ExhaustFlameController>& a_fields);

    bool Emit() const { return m_emit; }
    void SetEmit(bool a_emit) override { m_emit = a_emit; }
    bool UseBoost() const { return m_useBoost; }
    void SetUseBoost(bool a_useBoost) { m_useBoost = a_useBoost; }
    /// Whether there is one.
    bool GetMainCamera();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    SceneObject* Place(const std::string& a_resource, Vec3 a_localPosition);
    void ShowFlame(bool a_on);
    void PlayBurst();

    std::string m_exhaustFlame = "ExhaustFlameMedium";  ///< a resource
    std::string m_exhaustBurst = "ExhaustFlameBurst";   ///< a resource
    bool m_useBoost = false;
    bool m_continuous = false;  ///< no flicker
    float m_emitRatio = 0.75f;
    float m_frequency = 5.0f;  ///< of the flicker
    float m_size = 1.1f;       ///< of the burst
    Vec3 m_exhaustBurstLocalPosition{0.0f, 0.0f, 0.5f};
    Handle<SceneObject> m_exhaustFlameInstanceBoost;
    Handle<ParticleSystem> m_exhaustBurstEffectBoost;

    Handle<SceneObject> m_exhaustFlameInstance;
    Handle<ParticleSystem> m_exhaustBurstEffect;
    Handle<Camera> m_mainCamera;
    bool m_emit = false;
    bool m_firstEmit = true;
    bool m_emitPrev = false;
};
