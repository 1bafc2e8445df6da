#include "engine/audio/AudioClip.h"

#include <memory>
#include <utility>

namespace {

Pcm ReadWav(const std::string& a_file) {
    const std::string bytes = Assets::ReadFile(a_file);
    try {
        return Pcm::FromWav(bytes);
    } catch (const DataError& error) {
        throw DataError(a_file + ": " + error.what());
    }
}

}  // namespace

AudioClip::AudioClip(std::string a_name, Pcm a_pcm)
    : m_name(std::move(a_name)), m_pcm(std::move(a_pcm)), m_seconds(m_pcm.Seconds()) {}

AudioClip::AudioClip(std::string a_name, std::string a_file, double a_seconds)
    : m_name(std::move(a_name)), m_file(std::move(a_file)), m_seconds(a_seconds) {}

Asset<AudioClip> AudioClip::Load(const std::string& a_address) {
    std::string file = a_address + ".wav";
    // Read whole, so that a bad file is found as the clip loads and not when it first plays.
    const double seconds = ReadWav(file).Seconds();
    return std::make_shared<AudioClip>(Path(a_address).filename().string(), std::move(file), seconds);
}

Pcm AudioClip::Data() const {
    return m_file.empty() ? m_pcm : ReadWav(m_file);
}
