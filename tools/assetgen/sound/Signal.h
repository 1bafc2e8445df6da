#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/audio/Pcm.h"
#include "engine/core/data/Enum.h"

namespace Synth {

inline constexpr int k_sampleRate = 44100;
inline constexpr float k_turn = 2.0f * std::numbers::pi_v<float>;

/// One channel; full scale is 1.
using Signal = std::vector<float>;

std::size_t SampleCount(double a_seconds);

NAMED_ENUM(FilterType, None, LowPass, BandPass, HighPass);

/// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    Filter(FilterType a_type, float a_hertz, float a_resonance = 0.707f);

    void Tune(float a_hertz);
    float operator()(float a_input);

private:
    FilterType m_type;
    float m_damping;
    float m_warp = 0.0f;
    float m_scale = 0.0f;
    float m_band = 0.0f;
    float m_low = 0.0f;
};

/// Runs the signal through an effect that has a memory. A loop goes through twice, so that its beginning follows from
/// its end.
template <class Effect>
Signal Processed(Signal a_signal, bool a_loop, Effect a_effect) {
    if (a_loop) {
        for (const float sample : a_signal) a_effect(sample);
    }
    for (float& sample : a_signal) sample = a_effect(sample);
    return a_signal;
}

/// What runs past the end of the mix comes in again at its beginning.
void MixInto(Signal& a_mix, const Signal& a_signal, std::size_t a_start, float a_gain);

/// Only the room's answer. Each channel's room differs a little, which gives width.
Signal Reverberation(const Signal& a_signal, bool a_loop, float a_decaySeconds, int a_channel);

/// Brings the loudest fifth of a second to the level (decibels RMS), rounds off the peaks below full scale, and sees
/// that the sound starts, and a one-shot ends, without a click.
Pcm Mastered(std::vector<Signal> a_channels, bool a_loop, float a_level);

}  // namespace Synth
