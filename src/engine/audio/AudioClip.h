#pragma once

#include <string>

#include "engine/audio/Pcm.h"
#include "engine/scene/Assets.h"

/// A sound; ADDRESS.wav holds it, and it is named after the file.
///
/// One read from a file keeps only its length, and reads its samples again when they are asked for, because the
/// sound device keeps its own copy and a game without one needs none; one made in memory keeps them.
class AudioClip {
public:
    AudioClip(std::string a_name, Pcm a_pcm);
    /// Reads a_file, below the asset folders, each time its samples are asked for.
    AudioClip(std::string a_name, std::string a_file, double a_seconds);

    static Asset<AudioClip> Load(const std::string& a_address);

    const std::string& Name() const { return m_name; }
    double Seconds() const { return m_seconds; }
    /// Throws DataError when the file can no longer be read.
    Pcm Data() const;

private:
    std::string m_name;
    std::string m_file;  ///< empty for one made in memory
    Pcm m_pcm;           ///< held only by one made in memory
    double m_seconds = 0.0;
};
