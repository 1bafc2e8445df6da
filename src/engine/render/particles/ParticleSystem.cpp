/*
 * Emits, moves and retires particles. Begin starts the emitter's clock, and OnLateUpdate then
 * moves the living particles, lets RunEmitter add new ones and removes those past their lifetime.
 * Bursts, continuous emission and outside calls to Emit all create particles through Spawn, which
 * enforces m_maxParticles. Particles live in the emitter's space or in the world's, as m_space
 * says, and SimulationToWorld tells a renderer which.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <utility>

#include "engine/render/QualityLevels.h"
#include "engine/render/particles/WindZone.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

// m_gravity is a multiple of this.
constexpr float k_earthGravity = 9.81f;
/// An emitter that moves faster than this, in metres per second, has been put somewhere else.
constexpr float k_jumpSpeed = 150.0f;

/// Gives each system a sequence of its own, the same in every run.
struct SeedCounter {
    // Seeds go out in order of creation, so creating systems in another order changes their
    // sequences.
    int next = 1;
};

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Burst::Describe(Fields<Burst>& a_fields) {
    a_fields.FIELD(time).FIELD(count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& a_fields) {
    a_fields.Base<Component>().FIELD(m_duration).FIELD(m_looping).FIELD(m_playOnEnable).FIELD(m_unscaledTime);
    a_fields.FIELD(m_simulationSpeed).FIELD(m_space).FIELD(m_maxParticles);
    a_fields.FIELD(m_emissionEnabled).FIELD(m_rateOverTime).FIELD(m_rateOverDistance).FIELD(m_bursts).FIELD(m_shape);
    a_fields.FIELD(m_startLifetime).FIELD(m_startSpeed).FIELD(m_startSize).FIELD(m_startRotation).FIELD(m_spin);
    a_fields.FIELD(m_startColor).FIELD(m_inheritVelocity).FIELD(m_gravity).FIELD(m_drag).FIELD(m_windResponse);
    a_fields.FIELD(m_sizeOverLife).FIELD(m_colorOverLife).METHOD(Play).METHOD(Clear);
    a_fields.AfterRead([](const ParticleSystem& a_system) {
        // RunEmitter wraps its clock by the duration, so zero will not do; written as a negation,
        // the test turns away NaN too.
        if (!(a_system.m_duration > 0.0f)) throw DataError("m_duration must be positive");
    });
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

// Without ClearParticles, the living particles go on moving until their lifetimes end.
void ParticleSystem::Stop(Stopping a_stopping) {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) system->m_emitting = false;
    if (a_stopping == Stopping::ClearParticles) Clear();
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) system->m_particles.clear();
}

// Works whether or not the emitter is running, and gives up at the first refusal by Spawn, when
// the system is full.
void ParticleSystem::Emit(int a_count) {
    for (int left = a_count; left > 0 && Spawn();) --left;
}

void ParticleSystem::SetStartAlpha(float a_alpha) {
    // A gradient without keys is white but has nowhere to hold an alpha, so it gets a white key
    // first. Living particles keep the colour they were born with.
    if (m_startColor.keys.empty()) m_startColor.keys.push_back({0.0f, k_white});
    for (Gradient::Key& key : m_startColor.keys) key.color.a = a_alpha;
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return m_space == Space::Local ? GetTransform().LocalToWorld() : Mat4();
}

float ParticleSystem::SizeOf(const Particle& a_particle) const {
    // The division is sound because Spawn keeps every lifetime above zero.
    const float factor =
        m_sizeOverLife.Keys().empty() ? 1.0f : m_sizeOverLife.Evaluate(a_particle.age / a_particle.lifetime);
    return a_particle.size * factor;
}

Color ParticleSystem::ColorOf(const Particle& a_particle) const {
    return a_particle.color * m_colorOverLife.Evaluate(a_particle.age / a_particle.lifetime);
}

void ParticleSystem::OnCreate() {
    m_random.Seed(World::Service<SeedCounter>().next++);
}

void ParticleSystem::OnEnable() {
    // Movement while disabled must not count as travel in the next update.
    m_lastPosition = GetTransform().Position();
    if (m_playOnEnable) Begin();
}

void ParticleSystem::OnLateUpdate() {
    const float elapsed = m_unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const Vec3 position = GetTransform().Position();
    // The position is stored before the early return, so that an idle or paused system does not
    // save up travel and emit along it later.
    Vec3 travel = position - std::exchange(m_lastPosition, position);
    if (elapsed <= 0.0f || (!m_emitting && m_particles.empty())) return;
    // In a frame of 0.02 s anything over 3 m is a jump, and neither emits by distance nor passes
    // on velocity.
    if (glm::length(travel) > k_jumpSpeed * elapsed) travel = {};
    m_velocity = travel / elapsed;

    const float seconds = elapsed * m_simulationSpeed;
    const Vec3 acceleration = Acceleration();
    // Older particles move before new ones are added, because RunEmitter gives each newcomer its
    // own part of the frame.
    for (Particle& particle : m_particles) Move(particle, seconds, acceleration);
    if (m_emitting) RunEmitter(seconds, travel);
    std::erase_if(m_particles, [](const Particle& a_particle) { return a_particle.age >= a_particle.lifetime; });
}

void ParticleSystem::OnDisable() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Begin() {
    // A system that is already emitting carries on undisturbed; otherwise the clock restarts, and
    // particles left from an earlier run stay.
    if (std::exchange(m_emitting, true)) return;
    m_played = true;
    m_time = 0.0f;
    m_due = 0.0f;
    m_lastPosition = GetTransform().Position();
}

void ParticleSystem::RunEmitter(float a_seconds, Vec3 a_travel) {
    const float from = std::exchange(m_time, m_time + a_seconds);
    FireBursts(from, m_time);
    if (m_time >= m_duration) {
        m_emitting = m_looping;
        // With a duration of 5, a step from 4.9 to 5.1 wraps to 0.1, and the second FireBursts
        // covers 0 to 0.1, so a burst at 0 fires in the new round.
        m_time = m_looping ? Repeat(m_time, m_duration) : m_duration;
        if (m_looping) FireBursts(0.0f, m_time);
    }
    if (!m_emissionEnabled) return;

    m_due += (m_rateOverTime * a_seconds + m_rateOverDistance * glm::length(a_travel)) *
             QualityLevels::Current().Level().particleDensity;
    // The fraction is carried over: at 10 a second, full density and 0.016 s frames, 0.16 falls
    // due each time, and the seventh frame spawns one and keeps 0.12.
    const int count = TruncateToInt(m_due);
    m_due -= static_cast<float>(count);
    // Spread over the frame, or a fast emitter would leave clumps.
    for (int i = count - 1; i >= 0; --i) {
        Particle* particle = Spawn();
        if (!particle) break;
        // For four particles this runs 0.75, 0.5, 0.25, 0, the oldest first. Each is set back
        // along the emitter's path and then moved on by the time it would have lived.
        const float ago = static_cast<float>(i) / static_cast<float>(count);
        if (m_space == Space::World) particle->position -= a_travel * ago;
        Move(*particle, a_seconds * ago, {});
    }
}

void ParticleSystem::FireBursts(float a_from, float a_to) {
    for (const Burst& burst : m_bursts) {
        // The end is left out, so a burst that falls exactly between two frames fires once, in the
        // later one.
        if (m_emissionEnabled && burst.time >= a_from && burst.time < a_to)
            Emit(RoundToInt(burst.count.Draw(m_random)));
    }
}

// Returns null when full. The pointer is into m_particles, so use it before anything else is added
// or removed. The order of the draws below fixes the random sequence.
ParticleSystem::Particle* ParticleSystem::Spawn() {
    if (std::ssize(m_particles) >= m_maxParticles) return nullptr;
    const Ray start = m_shape.Draw(m_random);
    Particle particle{.position = start.origin,
                      .velocity = start.direction * m_startSpeed.Draw(m_random),
                      .color = m_startColor.Evaluate(m_random.Value()),
                      .size = m_startSize.Draw(m_random),
                      .rotation = m_startRotation.Draw(m_random),
                      .spin = m_spin.Draw(m_random),
                      .age = 0.0f,
                      .lifetime = std::max(m_startLifetime.Draw(m_random), 1e-4f)};
    // World particles are placed, turned and scaled once, at birth, and no longer follow the
    // emitter; local ones get the transform when drawn.
    if (m_space == Space::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(particle.position);
        particle.velocity = glm::mat3(transform.LocalToWorld()) * particle.velocity + m_velocity * m_inheritVelocity;
        particle.size *= transform.WorldScale().y;
    }
    return &m_particles.emplace_back(particle);
}

Vec3 ParticleSystem::Acceleration() const {
    Vec3 acceleration = -k_up * k_earthGravity * m_gravity;
    if (m_windResponse != 0.0f) acceleration += WindZone::TotalForce() * m_windResponse;
    // Local particles keep their velocity in the emitter's axes, so gravity and wind must be
    // turned into them.
    return m_space == Space::Local ? GetTransform().InverseTransformDirection(acceleration) : acceleration;
}

void ParticleSystem::Move(Particle& a_particle, float a_seconds, Vec3 a_acceleration) const {
    // Dividing lets a positive drag slow a particle without ever reversing it: drag 2 over 1 s
    // leaves a third of the speed, where multiplying by 1 - 2 would turn it round.
    a_particle.velocity = (a_particle.velocity + a_acceleration * a_seconds) / (1.0f + m_drag * a_seconds);
    a_particle.position += a_particle.velocity * a_seconds;
    a_particle.rotation += a_particle.spin * a_seconds;
    a_particle.age += a_seconds;
}
