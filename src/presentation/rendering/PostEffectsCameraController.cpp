/*
 * Runs the splatter, sand and wind-line effects that belong to the post-effects camera. OnCreate
 * fits the sand and wind lines to the screen's shape, and CameraSettings later passes splatters
 * and restarts on to it. Effects whose handles are unset are skipped.
 */
#include "presentation/rendering/PostEffectsCameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"

namespace {

/// The sand overlay is made for this shape of screen.
constexpr float k_authoredAspect = 1.778f;

// Without a_clear, a system that is already playing just changes its rate. With it, the old
// particles go first and the system is started over, as OnRestart does with a rate of 0.
void SetEmissionRate(ParticleSystem* a_system, float a_rate, bool a_clear) {
    if (!a_system) return;
    if (a_clear) a_system->Stop(ParticleSystem::Stopping::ClearParticles);
    if (!a_system->IsPlaying()) {
        a_system->Play();
        // Past its bursts, or wiping the lens would splash it.
        if (a_rate <= 0.0f) a_system->SetPlaybackTime(a_system->Duration());
    }
    a_system->SetRateOverTime(a_rate);
}

}  // namespace

REGISTER_TYPE(PostEffectsCameraController);

void PostEffectsCameraController::Describe(Fields<PostEffectsCameraController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_splatterWater).FIELD(m_splatterMud).FIELD(m_splatterSand);
    a_fields.FIELD(m_emissionScaleWater).FIELD(m_sandFadeInSpeed).FIELD(m_sandFadeOutSpeed).FIELD(m_debugEmissionWater);
    a_fields.FIELD(m_wind).FIELD(m_emissionSpeedMin).FIELD(m_emissionSpeedMax);
    a_fields.FIELD(m_boostWindLines).FIELD(m_boostWindLinesFadeIn);
}

void PostEffectsCameraController::EmitMudSplatter(ScreenSplat a_splat, float a_duration) {
    // Any splat other than Water goes to the mud system.
    ParticleSystem* splatter = a_splat == ScreenSplat::Water ? m_splatterWater.Get() : m_splatterMud.Get();
    if (!splatter) return;
    // A duration of 2 gives lifetimes from 1.8 to 2.2 seconds. The playback time then returns to
    // 0, so a splatter that is still playing starts over.
    splatter->SetStartLifetime(MinMax(0.9f, 1.1f) * a_duration);
    splatter->SetPlaybackTime(0.0f);
    splatter->Play();
}

void PostEffectsCameraController::OnRestart() {
    SetEmissionRates(0.0f, 0.0f, true);
    ClearSand();
    if (m_boostWindLinesParticleSystem) m_boostWindLinesParticleSystem->Stop(ParticleSystem::Stopping::ClearParticles);
}

void PostEffectsCameraController::SetEmissionRates(float a_emissionRateWater, float a_emissionRateMud, bool a_clear) {
    SetEmissionRate(m_splatterWater.Get(), a_emissionRateWater, a_clear);
    SetEmissionRate(m_splatterMud.Get(), a_emissionRateMud, a_clear);
}

void PostEffectsCameraController::OnCreate() {
    const Camera* camera = GetComponent<Camera>();
    const float aspect = camera ? camera->Aspect() : k_authoredAspect;
    if (m_splatterSand) {
        // Scales the overlay evenly with the aspect, but not below 0.9: at 4:3, 1.333 / 1.778 is
        // 0.75 and becomes 0.9.
        if (camera) m_splatterSand->GetTransform().SetLocalScale(Vec3(std::max(aspect / k_authoredAspect, 0.9f)));
        m_splatterSand->SetEnabled(false);
        m_sandMaterial = m_splatterSand->OwnMaterial();
        // Has to follow the line above, as ClearSand does nothing without the material.
        ClearSand();
    }
    if (!m_boostWindLines.empty()) CreateWindLines(aspect);
}

// When the template is missing, the particle handle stays null and OnRestart passes over it.
// Otherwise the lines become a child of this object and are stretched in x alone, by the aspect.
void PostEffectsCameraController::CreateWindLines(float a_aspect) {
    const auto original = Assets::LoadResource<Template>(m_boostWindLines);
    if (!original) return Log::Warning("PostEffectsCameraController: the boost wind-lines template was not found.");
    SceneObject& lines = original->Root().Instantiate(GetTransform().Position(), GetTransform().Rotation(), &Object());
    m_boostWindLinesParticleSystem = lines.GetComponent<ParticleSystem>();
    lines.GetTransform().SetLocalScale({a_aspect, 1.0f, 1.0f});
}

void PostEffectsCameraController::ClearSand() {
    if (m_sandMaterial) m_sandMaterial->SetFloat("_AlphaBias", 0.0f);
}
