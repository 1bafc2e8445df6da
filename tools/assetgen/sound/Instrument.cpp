/*
 * Turns a note into samples by summing oscillators, filtering and saturating the sum, and shaping
 * it with an envelope. Play keeps all running state in locals and leaves the instrument unchanged,
 * so one instrument can sound many notes; what passes from note to note is the caller's Random.
 * The order of its draws is therefore part of the sound: starting phases first, then for each
 * sample wander, breath, noisy waves and flutter. Moving one of these changes what a given seed
 * produces.
 */
#include "assetgen/sound/Instrument.h"

#include <cmath>
#include <cstddef>

namespace Synth {

namespace {

constexpr std::size_t k_controlPeriod = 8;  ///< samples between updates of pitch and cutoff
constexpr float k_vibratoSwellSeconds = 0.3f;
constexpr float k_maxPhaseStep = 0.45f;  ///< higher partials would alias

/// Takes the aliasing out of a wave that jumps at phase 0.
float JumpCorrection(float a_phase, float a_step) {
    // Alters only the samples within one step of the jump. With a step of 0.1, phase 0.05 gives
    // -0.25 and lifts the sawtooth from -0.9 to -0.65, and phase 0.95 gives 0.25 and lowers it
    // from 0.9 to 0.65. The step must stay below 0.5 or the two sides would overlap, which
    // k_maxPhaseStep ensures.
    const float after = 1.0f - a_phase / a_step;
    const float before = 1.0f - (1.0f - a_phase) / a_step;
    if (after > 0.0f) return -after * after;
    return before > 0.0f ? before * before : 0.0f;
}

float Sawtooth(float a_phase, float a_step) {
    return 2.0f * a_phase - 1.0f - JumpCorrection(a_phase, a_step);
}

float WaveAt(Wave a_wave, float a_phase, float a_step, Random& a_random) {
    switch (a_wave) {
        case Wave::Sine: return std::sin(k_turn * a_phase);
        case Wave::Triangle: return 4.0f * std::abs(a_phase - 0.5f) - 1.0f;
        case Wave::Saw: return Sawtooth(a_phase, a_step);
        // Two sawtooths half a cycle apart: their slopes cancel and leave -1 in the first half and
        // 1 in the second, with both jumps already corrected.
        case Wave::Square: return Sawtooth(a_phase, a_step) - Sawtooth(Repeat(a_phase + 0.5f, 1.0f), a_step);
        case Wave::Noise: return a_random.Range(-1.0f, 1.0f);
        // The step is the chance of a tick in this sample: at 441 Hz it is 0.01, so 44100 samples
        // bring about 441 ticks.
        case Wave::Crackle: return a_random.Value() < a_step ? a_random.Range(-4.0f, 4.0f) : 0.0f;
    }
    return 0.0f;
}

float DecayPerSample(float a_seconds) {
    // Multiplied once per sample, the factor reaches 1/e after the given time, 4410 samples for
    // 0.1 s. Zero seconds yields 1, which means no decay.
    return a_seconds > 0.0f ? std::exp(-1.0f / (a_seconds * k_sampleRate)) : 1.0f;
}

float Ramp(float a_fraction) {
    return a_fraction < 1.0f ? std::sin(a_fraction * k_pi / 2.0f) : 1.0f;
}

struct Oscillator {
    float ratio;
    float gain;
    float decay;
    float phase;
};

/// Glides between random values in -1..1.
class Drift {
public:
    Drift(float a_hertz, Random& a_random) : m_step(a_hertz / k_sampleRate), m_random(a_random) {}

    float Next() {
        // Without a frequency nothing is drawn, so an unused drift leaves the random sequence of
        // the note untouched.
        if (m_step == 0.0f) return 0.0f;
        m_fraction += m_step;
        if (m_fraction >= 1.0f) {
            m_fraction = 0.0f;
            m_from = m_to;
            m_to = m_random.Range(-1.0f, 1.0f);
        }
        return SmoothStep(m_from, m_to, m_fraction);
    }

private:
    float m_step;
    Random& m_random;
    // Starting at 1 makes the first call pick a target, so the glide sets off from 0 at once.
    float m_fraction = 1.0f;
    float m_from = 0.0f;
    float m_to = 0.0f;
};

}  // namespace

void Instrument::Describe(Fields<Instrument>& a_fields) {
    a_fields.FIELD(m_wave).FIELD(m_partials).FIELD(m_breath).FIELD(m_drive);
    a_fields.FIELD(m_bend).FIELD(m_vibrato).FIELD(m_wander).FIELD(m_flutter);
    a_fields.FIELD(m_filter).FIELD(m_cutoff).FIELD(m_resonance);
    a_fields.FIELD(m_attack).FIELD(m_decay).FIELD(m_sustain).FIELD(m_release);
    a_fields.AfterRead([](const Instrument& a_read) {
        // Play divides by attack and release, and Filter by resonance.
        if (a_read.m_attack <= 0.0f || a_read.m_release <= 0.0f || a_read.m_resonance <= 0.0f) {
            throw DataError("attack, release and resonance must be above 0");
        }
    });
}

Signal Instrument::Play(float a_hertz, float a_heldSeconds, Random& a_random) const {
    std::vector<Oscillator> oscillators;
    for (const Vec3& partial : m_partials) {
        // The first starts in step, so that every drum hit and bass note has the same punch.
        const float phase = oscillators.empty() ? 0.0f : a_random.Range(0.0f, 0.99f);
        oscillators.push_back({partial.x, partial.y, DecayPerSample(partial.z), phase});
    }
    Filter filter(m_filter, m_cutoff.Evaluate(0.0f), m_resonance);
    Drift wander(m_wander.x, a_random);
    Drift flutter(m_flutter.x, a_random);
    const float decay = DecayPerSample(m_decay);
    // The part of the level above the sustain, which alone decays. With sustain 0.4 and decay 0.1
    // s the level is 0.4 + 0.6 / e, about 0.62, after 0.1 s. With decay 0 it stays at 1 whatever
    // the sustain.
    float unsustained = 1.0f - m_sustain;
    float noteStep = 0.0f;

    const float seconds = a_heldSeconds + m_release;
    Signal signal(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / k_sampleRate;
        // Advanced for every sample, though read only at control updates, because its step is
        // counted in samples.
        const float wandered = wander.Next() * m_wander.y;
        // Sample 0 passes this test, so noteStep is set before an oscillator uses it.
        if (i % k_controlPeriod == 0) {
            const float vibrato = std::sin(k_turn * m_vibrato.x * time) * Clamp01(time / k_vibratoSwellSeconds);
            const float semitones = m_bend.Evaluate(time) + vibrato * m_vibrato.y + wandered;
            noteStep = a_hertz * std::exp2(semitones / 12.0f) / k_sampleRate;
            filter.Tune(m_cutoff.Evaluate(time));
        }

        float sample = m_breath > 0.0f ? a_random.Range(-m_breath, m_breath) : 0.0f;
        for (Oscillator& oscillator : oscillators) {
            const float step = noteStep * oscillator.ratio;
            // A skipped partial also keeps its gain and phase, and goes on from there if a bend
            // brings the pitch down again. The limit is 19845 Hz.
            if (step > k_maxPhaseStep) continue;
            sample += WaveAt(m_wave, oscillator.phase, step, a_random) * oscillator.gain;
            oscillator.gain *= oscillator.decay;
            oscillator.phase += step;
            // One subtraction is enough, since a step is at most k_maxPhaseStep.
            if (oscillator.phase >= 1.0f) oscillator.phase -= 1.0f;
        }
        sample = filter(sample);
        if (m_drive > 0.0f) sample = std::tanh(sample * m_drive);

        const float envelope = Ramp(time / m_attack) * (m_sustain + unsustained) * Ramp((seconds - time) / m_release);
        unsustained *= decay;
        signal[i] = sample * envelope * (1.0f + flutter.Next() * m_flutter.y);
    }
    return signal;
}

}  // namespace Synth
