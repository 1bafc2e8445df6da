#pragma once

#include <span>
#include <vector>

#include "engine/render/particles/EmitterShape.h"
#include "engine/render/particles/Gradient.h"
#include "engine/render/particles/MinMax.h"
#include "engine/scene/Component.h"

/// Emits and moves particles; a ParticleRenderer on the same object draws them. The object's scale applies to the
/// shape, to speeds and to sizes.
class ParticleSystem final : public Component {
public:
    NESTED_ENUM(Space, World, Local);
    enum class Stopping { KeepParticles, ClearParticles };

    struct Burst {
        static void Describe(Fields<Burst>& a_fields);

        float time = 0.0f;
        MinMax count;
    };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float rotation;  ///< degrees
        float spin;      ///< degrees per second
        float age;
        float lifetime;
    };

    static void Describe(Fields<ParticleSystem>& a_fields);

    // These three reach the systems below this one too.
    /// Starts from the beginning, unless it is emitting already.
    void Play();
    void Stop(Stopping a_stopping = Stopping::KeepParticles);
    void Clear();
    /// At once, playing or not.
    void Emit(int a_count);
    /// From Play until it has ended or been stopped, and its last particle has gone.
    bool IsPlaying() const { return m_emitting || (m_played && !m_particles.empty()); }

    /// Seconds into the duration.
    void SetPlaybackTime(float a_seconds) { m_time = a_seconds; }
    float Duration() const { return m_duration; }
    /// Whether it plays whenever it is enabled.
    bool PlaysOnEnable() const { return m_playOnEnable; }
    void SetPlaysOnEnable(bool a_plays) { m_playOnEnable = a_plays; }
    void SetSimulationSpeed(float a_speed) { m_simulationSpeed = a_speed; }
    bool IsEmissionEnabled() const { return m_emissionEnabled; }
    void SetEmissionEnabled(bool a_enabled) { m_emissionEnabled = a_enabled; }
    void SetRateOverTime(float a_perSecond) { m_rateOverTime = a_perSecond; }
    MinMax StartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(MinMax a_seconds) { m_startLifetime = a_seconds; }
    MinMax StartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(MinMax a_speed) { m_startSpeed = a_speed; }
    void SetStartSize(MinMax a_size) { m_startSize = a_size; }
    MinMax StartRotation() const { return m_startRotation; }
    void SetStartRotation(MinMax a_degrees) { m_startRotation = a_degrees; }
    /// The start colours keep their red, green and blue.
    void SetStartAlpha(float a_alpha);

    std::span<const Particle> Particles() const { return m_particles; }
    /// From the space that the particles are in.
    Mat4 SimulationToWorld() const;
    float SizeOf(const Particle& a_particle) const;
    Color ColorOf(const Particle& a_particle) const;

private:
    /// After whatever moves the object.
    int ExecutionOrder() const override { return 1000; }
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Begin();
    void RunEmitter(float a_seconds, Vec3 a_travel);
    void FireBursts(float a_from, float a_to);
    /// Null when it is full.
    Particle* Spawn();
    Vec3 Acceleration() const;
    void Move(Particle& a_particle, float a_seconds, Vec3 a_acceleration) const;

    float m_duration = 5.0f;
    bool m_looping = true;
    bool m_playOnEnable = true;
    bool m_unscaledTime = false;  ///< keeps going while the game is paused
    float m_simulationSpeed = 1.0f;
    Space m_space = Space::World;
    int m_maxParticles = 200;

    bool m_emissionEnabled = true;
    float m_rateOverTime = 0.0f;      ///< per second
    float m_rateOverDistance = 0.0f;  ///< per metre that the object moves
    std::vector<Burst> m_bursts;
    EmitterShape m_shape;

    MinMax m_startLifetime = 1.0f;
    MinMax m_startSpeed = 1.0f;
    MinMax m_startSize = 1.0f;
    MinMax m_startRotation;          ///< degrees
    MinMax m_spin;                   ///< degrees per second
    Gradient m_startColor;           ///< each takes a colour from a random place along it
    float m_inheritVelocity = 0.0f;  ///< share of the object's

    float m_gravity = 0.0f;  ///< share of the earth's
    float m_drag = 0.0f;     ///< per second
    float m_windResponse = 0.0f;
    Curve m_sizeOverLife;  ///< 1 without keys
    Gradient m_colorOverLife;

    std::vector<Particle> m_particles;
    Random m_random;
    bool m_emitting = false;
    bool m_played = false;
    float m_time = 0.0f;
    float m_due = 0.0f;  ///< the fraction of a particle that is owed
    Vec3 m_lastPosition;
    Vec3 m_velocity;
};
