#pragma once

#include <cstddef>
#include <string>

#include "engine/audio/Pcm.h"
#include "engine/scene/Assets.h"

/// A sound; ADDRESS.wav holds it, and it is named after the file.
///
/// One read from a file keeps only its length, and reads its samples again when they are asked for, because the
/// sound device keeps its own copy and a game without one needs none; one made in memory keeps them. A long one read
/// from a file is played from it a piece at a time, so that no copy of all of it is held.
class AudioClip {
public:
    /// Longer than this, one read from a file streams.
    static constexpr double k_streamedSeconds = 8.0;

    AudioClip(std::string a_name, Pcm a_pcm);
    /// Reads a_file, below the asset folders, each time its samples are asked for.
    AudioClip(std::string a_name, std::string a_file, const Pcm::WavLayout& a_layout);

    static Asset<AudioClip> Load(const std::string& a_address);

    const std::string& Name() const { return m_name; }
    double Seconds() const { return m_seconds; }
    /// Throws DataError when the file can no longer be read.
    Pcm Data() const;

    bool Streams() const { return !m_file.empty() && m_seconds > k_streamedSeconds; }
    std::size_t FrameCount() const { return m_layout.frames; }
    /// Of one read from a file: a_frames frames from a_firstFrame, fewer at the end. Throws DataError.
    Pcm Read(std::size_t a_firstFrame, std::size_t a_frames) const;

private:
    std::string m_name;
    std::string m_file;  ///< empty for one made in memory
    Pcm m_pcm;           ///< held only by one made in memory
    Pcm::WavLayout m_layout;
    double m_seconds = 0.0;
};
