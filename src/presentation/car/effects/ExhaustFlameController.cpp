/*
 * Shows a flame at an exhaust pipe while emission is switched on, and plays a burst of particles
 * when it lights and when it is switched off. Creation places the standard flame and burst, but
 * only where a RaceHost exists; the boost pair comes from the described fields. Each late update
 * samples noise for the flicker, shows the right flame and compares with the previous frame.
 * Destruction takes both pairs along.
 */
#include "presentation/car/effects/ExhaustFlameController.h"

#include <utility>

#include "engine/core/math/Noise.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "race/host/RaceHost.h"

REGISTER_TYPE(ExhaustFlameController);

namespace {

/// The pipes draw from their own numbers, so that a car with more of them never changes the career's draws.
struct PipeFlicker {
    Random random;
};

}  // namespace

void ExhaustFlameController::Describe(Fields<ExhaustFlameController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_exhaustFlame).FIELD(m_exhaustBurst).FIELD(m_useBoost).FIELD(m_continuous);
    a_fields.FIELD(m_emitRatio).FIELD(m_frequency).FIELD(m_size).FIELD(m_exhaustBurstLocalPosition);
    a_fields.FIELD(m_exhaustFlameInstanceBoost).FIELD(m_exhaustBurstEffectBoost);
}

// Looks the camera up only while none is held.
bool ExhaustFlameController::GetMainCamera() {
    if (!m_mainCamera) m_mainCamera = Camera::Main();
    return bool(m_mainCamera);
}

void ExhaustFlameController::OnCreate() {
    // A car that is only on show has cold pipes.
    if (World::FindService<RaceHost>()) {
        m_exhaustFlameInstance = Place(m_exhaustFlame, {});
        if (m_exhaustFlameInstance) m_exhaustFlameInstance->GetTransform().SetLocalScale(Vec3(k_oversize));
        if (SceneObject* burst = Place(m_exhaustBurst, m_exhaustBurstLocalPosition)) {
            m_exhaustBurstEffect = burst->GetComponent<ParticleSystem>();
        }
    }
    // The noise depends on time and frequency alone, so pipes of equal frequency would flicker in
    // step; a default of 5 becomes 4.9 to 5.1.
    m_frequency += World::Service<PipeFlicker>().random.Range(-0.1f, 0.1f);
    m_emitRatio = 1.0f;
}

void ExhaustFlameController::OnLateUpdate() {
    const auto phase = static_cast<float>(Time::Scaled()) * m_frequency;
    const bool on = m_emit && (m_continuous || PerlinNoise(phase, phase) < m_emitRatio);
    ShowFlame(on);
    // In continuous mode, with emission on for frames 1 and 2, frame 1 bursts through m_firstEmit
    // and frame 3 through m_emitPrev. Both flags must be updated after this test.
    if (on ? m_firstEmit : m_emitPrev) PlayBurst();
    m_firstEmit = !on;
    m_emitPrev = m_emit;
}

void ExhaustFlameController::OnDestroy() {
    for (Handle<SceneObject>* flame : {&m_exhaustFlameInstance, &m_exhaustFlameInstanceBoost}) {
        // The handle is emptied before its object is destroyed, so none is left pointing at it.
        if (const auto held = std::exchange(*flame, nullptr)) held->Destroy();
    }
    for (Handle<ParticleSystem>* burst : {&m_exhaustBurstEffect, &m_exhaustBurstEffectBoost}) {
        if (const auto held = std::exchange(*burst, nullptr)) held->Object().Destroy();
    }
}

// Returns null when the resource cannot be loaded, which OnCreate allows for.
SceneObject* ExhaustFlameController::Place(const std::string& a_resource, Vec3 a_localPosition) {
    const auto original = Assets::LoadResource<Template>(a_resource);
    if (!original) return nullptr;
    const Transform& pipe = GetTransform();
    return &original->Root().Instantiate(pipe.TransformPoint(a_localPosition), pipe.Rotation(), &Object());
}

void ExhaustFlameController::ShowFlame(bool a_on) {
    const auto show = [](SceneObject* a_flame, bool a_active) {
        if (a_flame && a_flame->IsActiveSelf() != a_active) a_flame->SetActive(a_active);
    };
    show(m_exhaustFlameInstance.Get(), a_on && !m_useBoost);
    show(m_exhaustFlameInstanceBoost.Get(), a_on && m_useBoost);
}

void ExhaustFlameController::PlayBurst() {
    ParticleSystem* burst = (m_useBoost ? m_exhaustBurstEffectBoost : m_exhaustBurstEffect).Get();
    if (!burst) return Log::Warning("Missing {0} burst effect!", m_useBoost ? "BOOST" : "DEFAULT");
    // The default size of 1.1 gives a scale of 1.44, thus a start size of 0.864 and a speed of
    // 7.2.
    const float scale = m_size * k_oversize * 0.2f + 1.0f;
    burst->SetStartSize(scale * k_exhaustBurstFlameSize);
    burst->SetStartSpeed(scale * k_exhaustBurstFlameSpeed);
    burst->Play();
}
