/*
 * Synthesises engine loops at falling speeds from one set of parameters. For each loop, exhaust
 * pulses run through an echoing pipe, resonances, saturation with an added whine, and a closing
 * low-pass; RenderLoops then masters the result. Every loop lasts the same three seconds and holds
 * a whole number of engine cycles, so that it can repeat. One random generator runs through all of
 * them, so changing their order changes how they sound.
 */
#include "assetgen/sound/EngineModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

#include "assetgen/sound/Signal.h"
#include "engine/core/math/Random.h"

namespace Synth {

namespace {

constexpr double k_loopSeconds = 3.0;
constexpr float k_quieterPerOctave = 1.5f;  ///< decibels
// After eight widths exp(-8), about 0.0003, is left, so cutting the pulse off there leaves hardly
// a step.
constexpr float k_pulseWidthsPerPulse = 8.0f;
constexpr std::array k_loopNames{"_On_6", "_On_3", "_On_1", "_Idle"};

/// One loop's place among the others.
struct Speed {
    int cycles;
    /// The body's frequencies against the highest loop's. They fall with the speed, by less than the pitch does: enough
    /// for two loops to sound like one engine while they cross-fade.
    float timbre;
};

Signal Pulse(float a_width, float a_rush, Random& a_random) {
    Signal pulse(static_cast<std::size_t>(a_width * k_pulseWidthsPerPulse));
    for (std::size_t i = 0; i < pulse.size(); ++i) {
        const float age = static_cast<float>(i) / a_width;
        // The difference starts at 0, peaks at about 0.58 after 0.36 widths and then dies away.
        // The noise is scaled by it and so fades along with the pulse.
        const float pressure = std::exp(-age) - std::exp(-6.0f * age);
        pulse[i] = pressure * (1.0f + a_random.Range(-a_rush, a_rush));
    }
    return pulse;
}

Signal Exhaust(const EngineModel& a_model, Speed a_speed, Random& a_random) {
    Signal exhaust(SampleCount(k_loopSeconds));
    const float cycleSamples = static_cast<float>(exhaust.size()) / static_cast<float>(a_speed.cycles);
    // The width is a share of the fastest loop's cycle, in samples. At half the speed a cycle is
    // twice as long but a pulse only 1 / 0.7 = 1.43 times.
    const float width = a_model.m_pulseWidth * k_sampleRate / (a_model.m_cycleHertz * a_speed.timbre);
    const auto variation = [&] { return a_random.Range(-a_model.m_roughness, a_model.m_roughness); };
    // From 1, so that an early first pulse has no negative time; the mix wraps round.
    for (int cycle = 1; cycle <= a_speed.cycles; ++cycle) {
        for (const Vec2& firing : a_model.m_firings) {
            const float start = (static_cast<float>(cycle) + firing.x + 0.02f * variation()) * cycleSamples;
            const float strength = firing.y * (1.0f + variation());
            MixInto(exhaust, Pulse(width, a_model.m_rush, a_random), std::lround(start), strength);
        }
    }
    // The pressure curve is never negative, so the summed pulses would otherwise carry a constant
    // offset.
    return Processed(std::move(exhaust), true, Filter(FilterType::HighPass, 60.0f * a_speed.timbre));
}

/// The open end sends each pulse back upside down.
Signal ThroughPipe(Signal a_signal, float a_hertz, float a_feedback) {
    // The delay is half a period, because an inverted echo needs two trips to regain its sign: at
    // 100 Hz, 5 ms each way round makes 10 ms. At least one sample is kept so that the modulo has
    // a divisor.
    Signal pipe(std::max<std::size_t>(SampleCount(0.5 / a_hertz), 1));
    Filter loss(FilterType::LowPass, 12.0f * a_hertz);
    std::size_t at = 0;
    return Processed(std::move(a_signal), true, [&](float a_input) {
        at = (at + 1) % pipe.size();
        // Before it is overwritten, the slot holds the output from one pipe length ago. The
        // low-pass dulls the echo further on each trip.
        return pipe[at] = a_input - a_feedback * loss(pipe[at]);
    });
}

float Rms(const Signal& a_signal) {
    // Starting from 0.0, a double, makes the long sum accumulate in double precision.
    const double energy = std::inner_product(a_signal.begin(), a_signal.end(), a_signal.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(a_signal.size())));
}

Signal RenderLoop(const EngineModel& a_model, Speed a_speed, Random& a_random) {
    const Signal piped =
        ThroughPipe(Exhaust(a_model, a_speed, a_random), a_model.m_pipeHertz * a_speed.timbre, a_model.m_pipeFeedback);
    Signal body = piped;
    for (const Vec3& resonance : a_model.m_resonances) {
        const Filter filter(FilterType::BandPass, resonance.x * a_speed.timbre, resonance.y);
        // Each resonance filters the piped signal, not the growing body, so they act side by side
        // and do not colour one another.
        MixInto(body, Processed(piped, true, filter), 0, resonance.z);
    }

    // Dividing by the loudness gives tanh the same input level however strong the resonances are:
    // a drive of 2 always means an RMS of 1.
    const float drive = a_model.m_drive * 0.5f / Rms(body);
    // Whole turns let the sine meet itself at the loop's end: 1.3 turns per cycle over 24 cycles
    // is 31.2, rounded to 31.
    const double whineTurns = std::round(a_model.m_whine.x * static_cast<float>(a_speed.cycles));
    for (std::size_t i = 0; i < body.size(); ++i) {
        // The phase is reduced to one turn in double, before the conversion to float could cost it
        // precision.
        const double phase = std::fmod(whineTurns * static_cast<double>(i) / static_cast<double>(body.size()), 1.0);
        const float whine = std::sin(k_turn * static_cast<float>(phase)) * a_model.m_whine.y * a_speed.timbre;
        body[i] = std::tanh(body[i] * drive) + whine;
    }
    return Processed(std::move(body), true, Filter(FilterType::LowPass, a_model.m_mufflerHertz * a_speed.timbre));
}

}  // namespace

void EngineModel::Describe(Fields<EngineModel>& a_fields) {
    a_fields.FIELD(m_cycleHertz).FIELD(m_firings).FIELD(m_pulseWidth).FIELD(m_roughness).FIELD(m_rush);
    a_fields.FIELD(m_pipeHertz).FIELD(m_pipeFeedback).FIELD(m_resonances).FIELD(m_whine);
    a_fields.FIELD(m_drive).FIELD(m_mufflerHertz).FIELD(m_level);
    a_fields.AfterRead([](const EngineModel& a_read) {
        // These values become divisors. The lower limit on the cycle also leaves the idle loop
        // with cycles: 8 Hz gives 24 at the top and 3 at idle.
        if (a_read.m_cycleHertz < 8.0f || a_read.m_pulseWidth <= 0.0f || a_read.m_pipeHertz < 1.0f) {
            throw DataError("the cycle, the pulse width or the pipe's frequency is too small");
        }
    });
}

std::map<std::string, Pcm> EngineModel::RenderLoops(int a_seed) const {
    constexpr int k_topToIdle = 1 << (k_loopNames.size() - 1);
    // Rounding to a multiple of 8 keeps the count whole through three halvings: 50 Hz gives 18.75,
    // rounded to 19, hence 152, 76, 38 and 19 cycles.
    Speed speed{RoundToInt(m_cycleHertz * k_loopSeconds / k_topToIdle) * k_topToIdle, 1.0f};
    float level = m_level;
    Random random(a_seed);
    std::map<std::string, Pcm> loops;
    for (const char* name : k_loopNames) {
        loops[name] = Mastered({RenderLoop(*this, speed, random)}, true, level);
        // The timbre runs 1, 0.7, 0.49, 0.343 while the cycles halve.
        speed = {speed.cycles / 2, speed.timbre * 0.7f};
        level -= k_quieterPerOctave;
    }
    return loops;
}

}  // namespace Synth
