/*
 * Counts the enabled listeners in the AudioSystem, and passes the game's pausing on to its device,
 * if there is one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

REGISTER_TYPE(AudioListener);

void AudioListener::OnEnable() {
    ++AudioSystem::Current().m_listenerCount;
}

void AudioListener::OnDisable() {
    --AudioSystem::Current().m_listenerCount;
}

void AudioListener::OnPause(bool a_paused) {
    if (AudioDevice* device = AudioSystem::Current().Device()) device->SetPaused(a_paused);
}
