#include "engine/audio/AudioClip.h"

#include <memory>

Asset<AudioClip> AudioClip::Load(const std::string& a_address) {
    const std::string file = a_address + ".wav";
    const std::string bytes = Assets::ReadFile(file);
    try {
        return std::make_shared<AudioClip>(Path(a_address).filename().string(), Pcm::FromWav(bytes));
    } catch (const DataError& error) {
        throw DataError(file + ": " + error.what());
    }
}
