#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Sound as 16-bit samples, mono or interleaved stereo.
struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / sampleRate; }

    /// Where the samples of a WAV file lie, for reading a part of them.
    struct WavLayout {
        int sampleRate = 0;
        int channels = 0;
        std::size_t firstByte = 0;  ///< of the samples, from the start of the file
        std::size_t frames = 0;
    };

    /// Takes uncompressed 16-bit WAV. Throws DataError with the reason.
    static Pcm FromWav(std::string_view a_bytes);
    /// Checks the file as FromWav does, without copying its samples.
    static WavLayout MeasureWav(std::string_view a_bytes);
    std::string ToWav() const;

    bool operator==(const Pcm&) const = default;
};
