/*
 * Renders a score by playing its layers into a dry buffer and a room buffer per channel, adding
 * the room's answer to the dry sound and mastering the result. Buffer lengths are fixed before the
 * first note: a loop has exactly its steps, and a one-shot gets the longest time allowed and is
 * trimmed later. One Random runs through the layers in order, so a change to one layer can alter
 * the random details of those after it.
 */
#include "assetgen/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

#include "assetgen/sound/Notation.h"
#include "engine/audio/AudioMixer.h"

namespace Synth {

namespace {

constexpr double k_maxOneShotSeconds = 8.0;
constexpr float k_inaudibleDecibels = -54.0f;  ///< below the peak
constexpr float k_swarmWidth = 0.8f;

/// How one repeat of a layer is played.
struct Take {
    float start;  ///< in steps
    float pitch;
    float gain;
    float pan;
};

struct Channel {
    Signal dry;
    Signal toRoom;
};

Take TakeOf(const Layer& a_layer, float a_offset, Random& a_random) {
    const float gain = DecibelsToGain(a_layer.m_decibels);
    // Unscattered repeats follow each other by a_offset and draw nothing from a_random.
    if (a_layer.m_scatter.x == 0.0f) return {a_layer.m_start + a_offset, 1.0f, gain, a_layer.m_pan};
    // A swarm ignores a_offset and m_pan. The initializers run in this order, which fixes the
    // order of the draws. A scatter of 12 semitones puts the pitch factor between 0.5 and 2.
    return {.start = a_layer.m_start + a_random.Range(0.0f, a_layer.m_scatter.x),
            .pitch = std::exp2(a_random.Range(-1.0f, 1.0f) * a_layer.m_scatter.y / 12.0f),
            .gain = gain * a_random.Range(0.35f, 1.0f),
            .pan = a_random.Range(-k_swarmWidth, k_swarmWidth)};
}

void AddLayer(std::vector<Channel>& a_mix, const Score& a_score, const Layer& a_layer, const Instrument& a_instrument,
              Random& a_random) {
    // The space keeps the last word of one line from running into the first of the next. The lines
    // form one phrase, whose length is the distance between repeats.
    const Phrase phrase =
        ParsePhrase(std::accumulate(a_layer.m_notes.begin(), a_layer.m_notes.end(), std::string(),
                                    [](const auto& a_text, const auto& a_line) { return a_text + " " + a_line; }));
    for (int repeat = 0; repeat < a_layer.m_repeats; ++repeat) {
        const Take take = TakeOf(a_layer, static_cast<float>(repeat) * phrase.length, a_random);
        for (const Note& note : phrase.notes) {
            // Shortens or stretches the sound only; the next note still starts after the full
            // written length.
            const float held = note.length * a_layer.m_held * a_score.m_step;
            const Signal played = a_instrument.Play(note.hertz * take.pitch, held, a_random);
            const std::size_t start = SampleCount(static_cast<double>(take.start + note.start) * a_score.m_step);
            // MixInto would wrap the tail round to the beginning, which is right for a loop but
            // not for a one-shot. The played size includes the release.
            if (a_score.m_loopSteps == 0.0f && start + played.size() > a_mix.front().dry.size()) {
                throw DataError("too long for a one-shot");
            }
            // The sign flips from channel to channel, so the first is the left. Pan 0.5 gives
            // gains of 0.71 and 1.22, whose squares add up to 2 as they do in the middle, so
            // moving a sound keeps its power.
            float side = a_score.m_stereo ? -take.pan : 0.0f;
            for (Channel& channel : a_mix) {
                const float gain = take.gain * note.gain * std::sqrt(std::max(1.0f + side, 0.0f));
                MixInto(channel.dry, played, start, gain);
                MixInto(channel.toRoom, played, start, gain * a_layer.m_reverb);
                side = -side;
            }
        }
    }
}

/// A one-shot holds one of the game's few sources for as long as it lasts.
void TrimSilence(std::vector<Signal>& a_channels) {
    const auto size = [](float a_sample) { return std::abs(a_sample); };
    // At least one sample remains even if all channels are silent. The longest channel decides for
    // all, because Mastered reads them side by side.
    std::ptrdiff_t length = 1;
    for (const Signal& channel : a_channels) {
        const float floor = size(std::ranges::max(channel, {}, size)) * DecibelsToGain(k_inaudibleDecibels);
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float a_x) { return size(a_x) > floor; });
        length = std::max(length, channel.rend() - last);
    }
    for (Signal& channel : a_channels) channel.resize(static_cast<std::size_t>(length));
}

}  // namespace

void Layer::Describe(Fields<Layer>& a_fields) {
    a_fields.FIELD(m_instrument).FIELD(m_notes).FIELD(m_start).FIELD(m_repeats).FIELD(m_held);
    a_fields.FIELD(m_decibels).FIELD(m_pan).FIELD(m_reverb).FIELD(m_scatter);
}

void Score::Describe(Fields<Score>& a_fields) {
    a_fields.FIELD(m_step).FIELD(m_loopSteps).FIELD(m_stereo).FIELD(m_level).FIELD(m_reverbSeconds).FIELD(m_layers);
}

Pcm Score::Render(const Instruments& a_instruments, int a_seed) const {
    const bool loop = m_loopSteps != 0.0f;
    const Signal silence(SampleCount(loop ? static_cast<double>(m_loopSteps) * m_step : k_maxOneShotSeconds));
    if (silence.empty()) throw DataError("the loop has no length");

    std::vector<Channel> mix(m_stereo ? 2 : 1, {silence, silence});
    Random random(a_seed);
    for (const Layer& layer : m_layers) {
        const auto instrument = a_instruments.find(layer.m_instrument);
        if (instrument == a_instruments.end()) throw DataError("no instrument named " + layer.m_instrument);
        AddLayer(mix, *this, layer, instrument->second, random);
    }

    std::vector<Signal> channels;
    for (Channel& channel : mix) {
        const auto index = static_cast<int>(channels.size());
        MixInto(channel.dry, Reverberation(channel.toRoom, loop, m_reverbSeconds, index), 0, 1.0f);
        channels.push_back(std::move(channel.dry));
    }
    // Trimming comes before mastering, so that the closing fade falls on the audible end. A loop
    // must keep its exact length.
    if (!loop) TrimSilence(channels);
    return Mastered(std::move(channels), loop, m_level);
}

}  // namespace Synth
