#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/World.h"

class AudioSource;

/// Moves the sources on at the end of each frame, and passes them to the device. Without one the game runs silent.
class AudioSystem final : public System {
public:
    static AudioSystem& Current() { return World::Service<AudioSystem>(); }

    /// May be null. Sounds that are under way stay unheard.
    void SetDevice(std::unique_ptr<AudioDevice> a_device) { m_device = std::move(a_device); }
    AudioDevice* Device() const { return m_device.get(); }

    void OnPhase(FramePhase a_phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    std::unique_ptr<AudioDevice> m_device;
    std::vector<AudioSource*> m_sources;  ///< the enabled ones; each takes itself out
    int m_listenerCount = 0;
};
