#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Pcm.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Math.h"

namespace Synth {

/// An engine as its exhaust pulses ringing in a pipe and a body. Frequencies are those of the highest loop.
struct EngineModel {
    static void Describe(Fields<EngineModel>& a_fields);

    /// The loops by the ending of their names: "_Idle", "_On_1", "_On_3" and "_On_6". Each is exactly an octave above
    /// the one before, because the game cross-fades a loop at double speed into the next at its own.
    std::map<std::string, Pcm> RenderLoops(int a_seed) const;

    float m_cycleHertz = 50.0f;  ///< every cylinder fires once in a cycle
    /// [share of the cycle, strength] each. Uneven firing is what burbles.
    std::vector<Vec2> m_firings;
    float m_pulseWidth = 0.05f;  ///< share of the cycle; narrower is raspier
    float m_roughness = 0.1f;    ///< how much one pulse differs from the next
    float m_rush = 0.3f;         ///< noise of the gas in each pulse
    float m_pipeHertz = 140.0f;
    float m_pipeFeedback = 0.4f;
    std::vector<Vec3> m_resonances;  ///< [hertz, sharpness, gain]
    Vec2 m_whine;                    ///< of gears or a blower: [multiple of the cycle, gain]
    float m_drive = 1.0f;
    float m_mufflerHertz = 3500.0f;
    float m_level = -13.0f;  ///< see Mastered
};

}  // namespace Synth
