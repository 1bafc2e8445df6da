#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetgen/sound/Instrument.h"
#include "engine/audio/Pcm.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Math.h"

namespace Synth {

using Instruments = std::map<std::string, Instrument>;

/// What one instrument plays in a score.
struct Layer {
    static void Describe(Fields<Layer>& a_fields);

    std::string m_instrument;
    std::vector<std::string> m_notes{"x"};  ///< phrases, one after the other; see Notation.h
    float m_start = 0.0f;                   ///< in steps
    int m_repeats = 1;
    float m_held = 1.0f;  ///< share of each note's length
    float m_decibels = 0.0f;
    float m_pan = 0.0f;     ///< -1 left to 1 right
    float m_reverb = 0.0f;  ///< gain sent to the room
    /// Makes a swarm of the repeats: each comes at a random time within [steps], off pitch by up to [semitones], and
    /// with its own loudness and place.
    Vec2 m_scatter;
};

/// The recipe of one effect or piece of music.
struct Score {
    static void Describe(Fields<Score>& a_fields);

    /// The same seed gives the same sound. Throws DataError.
    Pcm Render(const Instruments& a_instruments, int a_seed) const;

    float m_step = 0.1f;       ///< seconds
    float m_loopSteps = 0.0f;  ///< 0: a one-shot, which lasts until it has died away
    bool m_stereo = false;
    float m_level = -14.0f;  ///< see Mastered
    float m_reverbSeconds = 1.0f;
    std::vector<Layer> m_layers;
};

}  // namespace Synth
