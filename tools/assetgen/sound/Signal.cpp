/*
 * Provides the processing beneath instruments and scores: a filter, wrapping mixing, a
 * reverberation and mastering. Filter and Room remember past samples, and Processed takes its
 * effect by value, so each run works on its own copy of that memory. Mastered depends on its
 * order: filtering first, then the closing fade or the turn of the loop, then one gain measured on
 * the result, and last the rounding off and the interleaving to 16 bits.
 */
#include "assetgen/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/core/math/Math.h"

namespace Synth {

namespace {

constexpr float k_rumbleHertz = 28.0f;
constexpr float k_hiss = 1e-15f;  ///< keeps dying echoes out of the slow subnormal numbers
constexpr double k_loudnessSeconds = 0.2;
constexpr float k_knee = 0.6f;
constexpr float k_ceiling = 0.89f;
constexpr float k_maxPeakBeforeRounding = 1.4f;  ///< a sound with sharper peaks stays below its level instead
constexpr double k_endFadeSeconds = 0.04;
constexpr double k_startSearchSeconds = 0.02;

// A ring in which the oldest sample sits where the next one goes. Read Oldest before Push, which
// overwrites it. The length must be above 0.
class Delay {
public:
    explicit Delay(std::size_t a_samples) : m_line(a_samples) {}

    float Oldest() const { return m_line[m_next]; }
    void Push(float a_sample) {
        m_line[m_next] = a_sample;
        if (++m_next == m_line.size()) m_next = 0;
    }

private:
    Signal m_line;
    std::size_t m_next = 0;
};

/// Damped echoes side by side, smeared by all-pass filters in a row.
class Room {
public:
    Room(float a_decaySeconds, std::size_t a_stretch) {
        for (const std::size_t length : {1123, 1213, 1297, 1409, 1499, 1609, 1747, 1861}) {
            // The number of trips round this echo within the decay time; -60 dB is shared among
            // them. For 1 s and 1123 samples that is about 39.3 trips of -1.53 dB, a feedback of
            // 0.84.
            const float trips = a_decaySeconds * k_sampleRate / static_cast<float>(length);
            m_echoes.push_back({Delay(length + a_stretch), DecibelsToGain(-60.0f / trips)});
        }
        for (const std::size_t length : {563, 431, 337, 227}) m_smears.emplace_back(length + a_stretch);
    }

    float operator()(float a_input) {
        // The high-pass removes a constant, so the hiss is added again behind it for the delays.
        const float input = m_lowCut(a_input + k_hiss) * 0.15f + k_hiss;
        float sum = 0.0f;
        for (Echo& echo : m_echoes) {
            sum += echo.delay.Oldest();
            // Averages each echo with the one before it, so high frequencies die away sooner than
            // low ones on every trip.
            echo.damped = Lerp(echo.delay.Oldest(), echo.damped, 0.3f);
            echo.delay.Push(input + echo.damped * echo.feedback);
        }
        for (Delay& smear : m_smears) {
            const float delayed = smear.Oldest();
            // The same 0.6 feeds back here and forward below; only then do all frequencies keep
            // their strength while being spread in time.
            const float fed = sum + 0.6f * delayed;
            smear.Push(fed);
            sum = delayed - 0.6f * fed;
        }
        return sum;
    }

private:
    struct Echo {
        Delay delay;
        float feedback;
        float damped = 0.0f;
    };

    Filter m_lowCut{FilterType::HighPass, 220.0f};
    std::vector<Echo> m_echoes;
    std::vector<Delay> m_smears;
};

// Slides a window of 8820 samples by adding the newest square and dropping the oldest. A shorter
// sound is still divided by the whole window, so one lasting 0.05 s counts half its own RMS.
float LoudestRms(const Signal& a_signal) {
    const std::size_t window = SampleCount(k_loudnessSeconds);
    double energy = 0.0;
    double most = 0.0;
    for (std::size_t i = 0; i < a_signal.size(); ++i) {
        energy += a_signal[i] * a_signal[i];
        if (i >= window) energy -= a_signal[i - window] * a_signal[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float GainToLevel(const std::vector<Signal>& a_channels, float a_level) {
    float loudness = 0.0f;
    float peak = 0.0f;
    for (const Signal& channel : a_channels) {
        loudness = std::max(loudness, LoudestRms(channel));
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    if (!(loudness > 0.0f) || !std::isfinite(peak)) throw std::runtime_error("the sound is silent or unstable");
    // The smaller gain wins. If a loudness of 0.05 calls for a gain of 4 but the peak is 0.5, the
    // gain stops at 1.4 / 0.5 = 2.8.
    return std::min(DecibelsToGain(a_level) / loudness, k_maxPeakBeforeRounding / peak);
}

// Leaves samples up to the knee alone and bends larger ones towards the ceiling without a kink:
// 1.4 becomes about 0.888. Staying below 1 also keeps the conversion to 16 bits in range.
float RoundedOff(float a_sample) {
    constexpr float k_room = k_ceiling - k_knee;
    const float excess = std::abs(a_sample) - k_knee;
    return excess <= 0.0f ? a_sample : std::copysign(k_knee + k_room * std::tanh(excess / k_room), a_sample);
}

void FadeEnd(Signal& a_signal) {
    const std::size_t count = std::min(SampleCount(k_endFadeSeconds), a_signal.size());
    for (std::size_t i = 0; i < count; ++i) {
        a_signal[a_signal.size() - 1 - i] *= SmoothStep(0.0f, 1.0f, static_cast<float>(i) / static_cast<float>(count));
    }
}

/// Turns a loop, by a moment at most, so that it begins where it passes through zero.
void StartAtZero(std::vector<Signal>& a_channels) {
    Signal distance(std::min(SampleCount(k_startSearchSeconds), a_channels.front().size()));
    const auto searched = static_cast<std::ptrdiff_t>(distance.size());
    for (const Signal& channel : a_channels) {
        std::transform(distance.begin(), distance.end(), channel.end() - searched, distance.begin(),
                       [](float a_sum, float a_sample) { return a_sum + std::abs(a_sample); });
    }
    // Counts from the quietest moment across all channels to the end, at least 1. If it is at
    // index 800 of 882, the last 82 samples move to the front. One shift for all channels keeps
    // them aligned.
    const auto fromEnd = distance.end() - std::ranges::min_element(distance);
    for (Signal& channel : a_channels) std::ranges::rotate(channel, channel.end() - fromEnd);
}

}  // namespace

std::size_t SampleCount(double a_seconds) {
    return static_cast<std::size_t>(std::llround(std::max(a_seconds, 0.0) * k_sampleRate));
}

Filter::Filter(FilterType a_type, float a_hertz, float a_resonance) : m_type(a_type), m_damping(1.0f / a_resonance) {
    Tune(a_hertz);
}

void Filter::Tune(float a_hertz) {
    // The tangent grows without bound towards half the sample rate, so the cutoff is held between
    // about 8.8 and 19845 Hz. The filter's memory is left alone, which lets a sound go on while it
    // is retuned.
    m_warp = std::tan(k_pi * std::clamp(a_hertz / k_sampleRate, 0.0002f, 0.45f));
    m_scale = 1.0f / (1.0f + m_warp * (m_warp + m_damping));
}

float Filter::operator()(float a_input) {
    if (m_type == FilterType::None) return a_input;
    // Solves the feedback for this sample directly instead of using the previous output. m_band
    // and m_low carry the state to the next sample.
    const float high = (a_input - (m_damping + m_warp) * m_band - m_low) * m_scale;
    const float band = m_warp * high + m_band;
    const float low = m_warp * band + m_low;
    m_band = m_warp * high + band;
    m_low = m_warp * band + low;
    if (m_type == FilterType::LowPass) return low;
    // The damping factor brings the band's gain at its centre to 1, whatever the resonance.
    return m_type == FilterType::BandPass ? band * m_damping : high;
}

void MixInto(Signal& a_mix, const Signal& a_signal, std::size_t a_start, float a_gain) {
    // The mix must not be empty; Score::Render rejects that case before it mixes.
    std::size_t at = a_start % a_mix.size();
    for (const float sample : a_signal) {
        a_mix[at] += sample * a_gain;
        if (++at == a_mix.size()) at = 0;
    }
}

Signal Reverberation(const Signal& a_signal, bool a_loop, float a_decaySeconds, int a_channel) {
    return Processed(a_signal, a_loop, Room(a_decaySeconds, static_cast<std::size_t>(a_channel) * 29));
}

Pcm Mastered(std::vector<Signal> a_channels, bool a_loop, float a_level) {
    for (Signal& channel : a_channels) {
        channel = Processed(std::move(channel), a_loop, Filter(FilterType::HighPass, k_rumbleHertz));
        if (!a_loop) FadeEnd(channel);
    }
    if (a_loop) StartAtZero(a_channels);

    // One gain for all channels preserves the balance between them.
    const float gain = GainToLevel(a_channels, a_level);
    Pcm pcm{.sampleRate = k_sampleRate, .channels = static_cast<int>(a_channels.size())};
    for (std::size_t i = 0; i < a_channels.front().size(); ++i) {
        for (const Signal& channel : a_channels) {
            pcm.samples.push_back(static_cast<std::int16_t>(std::lround(RoundedOff(channel[i] * gain) * INT16_MAX)));
        }
    }
    return pcm;
}

}  // namespace Synth
