/*
 * Drives a particle system and those below it as one effect. Playing goes through the root, while
 * alpha, lifetime and speed are set on each system in turn.
 */
#include "race/car/WheelParticle.h"

#include <utility>

#include "engine/scene/SceneObject.h"

WheelParticle::WheelParticle(SceneObject& a_effect) : m_root(a_effect.GetComponent<ParticleSystem>()) {
    for (ParticleSystem* system : a_effect.GetComponentsInChildren<ParticleSystem>(true)) {
        // The authored values are kept because ScaleForSideSlip works from them afresh; scaling
        // the current values would compound with every call.
        m_allParticles.push_back({system, system->StartLifetime(), system->StartSpeed()});
    }
    if (m_root) m_root->Stop(ParticleSystem::Stopping::ClearParticles);
}

void WheelParticle::SetPlaying(bool a_playing) {
    // Repeated calls with the same value end here, so the caller can pass the state on every
    // update.
    if (!m_root || std::exchange(m_isPlaying, a_playing) == a_playing) return;
    if (a_playing) {
        m_root->Play();
    } else {
        m_root->Stop();
    }
}

void WheelParticle::SetAlpha(float a_alpha) {
    for (const Emitter& emitter : m_allParticles) emitter.system->SetStartAlpha(a_alpha);
}

void WheelParticle::ScaleForSideSlip(float a_slip) {
    for (const Emitter& emitter : m_allParticles) {
        // A slip of 0.3 gives 0.7 of the lifetime and 1.3 times the speed; a slip of 1 gives half
        // and double.
        emitter.system->SetStartLifetime(emitter.startLifetime * Clamp(1.0f - a_slip, 0.5f, 1.0f));
        emitter.system->SetStartSpeed(emitter.startSpeed * Clamp(1.0f + a_slip, 1.0f, 2.0f));
    }
}

void WheelParticle::Mirror() {
    if (m_root) m_root->GetTransform().SetLocalRotation(Yaw(180.0f));
    for (const Emitter& emitter : m_allParticles) {
        const MinMax rotation = emitter.system->StartRotation();
        // Negating swaps the ends of the range: 10 to 30 becomes -30 to -10, so min stays the
        // lower.
        emitter.system->SetStartRotation({-rotation.max, -rotation.min});
    }
}
