#pragma once

#include <vector>

#include "assetgen/sound/Signal.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"

namespace Synth {

/// Crackle is random ticks, as many a second as the note has hertz.
NAMED_ENUM(Wave, Sine, Triangle, Saw, Square, Noise, Crackle);

/// One way to sound a note: oscillators, then a filter, then an envelope. Times are seconds from the note's start.
struct Instrument {
    static void Describe(Fields<Instrument>& a_fields);

    /// The note is held for so long, and then released.
    Signal Play(float a_hertz, float a_heldSeconds, Random& a_random) const;

    Wave m_wave = Wave::Sine;
    /// One oscillator each: [frequency ratio, gain, seconds to fall to 1/e or 0 to last].
    std::vector<Vec3> m_partials{{1.0f, 1.0f, 0.0f}};
    float m_breath = 0.0f;  ///< gain of added noise
    float m_drive = 0.0f;   ///< saturation after the filter

    Curve m_bend;    ///< semitones
    Vec2 m_vibrato;  ///< [hertz, semitones]; it swells in
    Vec2 m_wander;   ///< random pitch: [hertz, semitones]
    Vec2 m_flutter;  ///< random loudness: [hertz, share]

    FilterType m_filter = FilterType::None;
    Curve m_cutoff;  ///< hertz
    float m_resonance = 0.707f;

    /// Equal attack and release cross-fade at constant power, so a note as long as a loop fills it without a seam.
    float m_attack = 0.002f;
    float m_decay = 0.0f;  ///< to fall to 1/e of the way to the sustain; 0: no fall
    float m_sustain = 0.0f;
    float m_release = 0.05f;
};

}  // namespace Synth
