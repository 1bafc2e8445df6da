#pragma once

#include <string>
#include <utility>

#include "engine/audio/Pcm.h"
#include "engine/scene/Assets.h"

/// A sound held in memory; ADDRESS.wav holds it, and it is named after the file.
class AudioClip {
public:
    AudioClip(std::string a_name, Pcm a_pcm) : m_name(std::move(a_name)), m_pcm(std::move(a_pcm)) {}

    static Asset<AudioClip> Load(const std::string& a_address);

    const std::string& Name() const { return m_name; }
    const Pcm& Data() const { return m_pcm; }

private:
    std::string m_name;
    Pcm m_pcm;
};
