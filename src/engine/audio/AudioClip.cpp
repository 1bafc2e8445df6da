/*
 * Hands out a sound's samples from memory, or from a WAV file that is opened again for each
 * request. An empty m_file marks the first kind, and Data and Read choose by it. Load measures the
 * file once, and Read relies on that layout to seek straight to the frames it needs.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <utility>

namespace {

// The parser sees only bytes, so the file's name is put in front of its error here.
Pcm ReadWav(const std::string& a_file) {
    const std::string bytes = Assets::ReadFile(a_file);
    try {
        return Pcm::FromWav(bytes);
    } catch (const DataError& error) {
        throw DataError(a_file + ": " + error.what());
    }
}

}  // namespace

// The layout and length come from m_pcm, because a_pcm has been moved from by then; m_pcm must
// therefore stay declared before them.
AudioClip::AudioClip(std::string a_name, Pcm a_pcm)
    : m_name(std::move(a_name)),
      m_pcm(std::move(a_pcm)),
      m_layout{.sampleRate = m_pcm.sampleRate, .channels = m_pcm.channels, .frames = m_pcm.FrameCount()},
      m_seconds(m_pcm.Seconds()) {}

AudioClip::AudioClip(std::string a_name, std::string a_file, const Pcm::WavLayout& a_layout)
    : m_name(std::move(a_name)),
      m_file(std::move(a_file)),
      m_layout(a_layout),
      m_seconds(static_cast<double>(a_layout.frames) / a_layout.sampleRate) {}

Asset<AudioClip> AudioClip::Load(const std::string& a_address) {
    std::string file = a_address + ".wav";
    // Read whole, so that a bad file is found as the clip loads and not when it first plays.
    const std::string bytes = Assets::ReadFile(file);
    Pcm::WavLayout layout;
    try {
        layout = Pcm::MeasureWav(bytes);
    } catch (const DataError& error) {
        throw DataError(file + ": " + error.what());
    }
    return std::make_shared<AudioClip>(Path(a_address).filename().string(), std::move(file), layout);
}

Pcm AudioClip::Data() const {
    return m_file.empty() ? m_pcm : ReadWav(m_file);
}

Pcm AudioClip::Read(std::size_t a_firstFrame, std::size_t a_frames) const {
    Pcm part{.sampleRate = m_layout.sampleRate, .channels = m_layout.channels};
    // The inner min keeps the subtraction from wrapping when a_firstFrame lies past the end. Of
    // 100 frames, 30 from frame 90 gives 10, and 30 from frame 120 gives none.
    const std::size_t frames = std::min(a_frames, m_layout.frames - std::min(a_firstFrame, m_layout.frames));
    part.samples.resize(frames * static_cast<std::size_t>(m_layout.channels));
    if (frames == 0) return part;
    if (m_file.empty()) {
        std::copy_n(m_pcm.samples.begin() + static_cast<std::ptrdiff_t>(a_firstFrame * m_layout.channels),
                    part.samples.size(), part.samples.begin());
        return part;
    }
    const std::optional<Path> path = Assets::FindFile(m_file);
    std::ifstream stream;
    if (path) stream.open(*path, std::ios::binary);
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(m_layout.channels);
    // A stereo frame takes 4 bytes, so frame 10 begins 40 bytes after firstByte.
    stream.seekg(static_cast<std::streamoff>(m_layout.firstByte + a_firstFrame * frameBytes));
    stream.read(reinterpret_cast<char*>(part.samples.data()), static_cast<std::streamsize>(frames * frameBytes));
    // One test covers a missing file, a failed seek and a short read, since each leaves the stream
    // in a failed state.
    if (!stream) throw DataError(m_file + ": can no longer be read");
    return part;
}
