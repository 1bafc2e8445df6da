#pragma once

#include <vector>

#include "engine/render/particles/ParticleSystem.h"

/// One effect at one wheel: a particle system and those below it. An empty one does nothing.
class WheelParticle {
public:
    WheelParticle() = default;
    /// Leaves the effect stopped and cleared.
    explicit WheelParticle(SceneObject& a_effect);

    void SetPlaying(bool a_playing);
    void SetAlpha(float a_alpha);
    /// The harder the wheel is pushed sideways (0 to 1), the faster and the more short-lived its particles.
    void ScaleForSideSlip(float a_slip);
    /// Turns an effect that was made for the right side into one for the left.
    void Mirror();

private:
    struct Emitter {
        Handle<ParticleSystem> system;
        MinMax startLifetime;  ///< this and the next as authored
        MinMax startSpeed;
    };

    Handle<ParticleSystem> m_root;
    std::vector<Emitter> m_allParticles;
    bool m_isPlaying = false;
};
