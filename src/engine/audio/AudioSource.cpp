/*
 * Keeps a source's place in its clip by adding up the seconds given to Advance; the voice only
 * makes the sound. Play merely marks the source as playing, and the next Advance starts the voice.
 * At the clip's end, Advance wraps the place or stops the source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"

REGISTER_TYPE(AudioSource);

namespace {

// Keeps the place moving forward, since at a pitch of zero or below a clip would never end.
constexpr float k_minPitch = 0.01f;

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& a_fields) {
    a_fields.Base<Component>().FIELD(m_clip).FIELD(m_volume).FIELD(m_pitch).FIELD(m_loop).FIELD(m_playOnStart);
}

void AudioSource::Play() {
    Stop();
    m_playing = m_clip && IsActiveAndEnabled();
}

void AudioSource::Stop() {
    if (m_voice) m_voice->Stop();
    m_voice = nullptr;
    m_playing = false;
    m_position = 0.0;
}

void AudioSource::SetClip(Asset<AudioClip> a_clip) {
    if (a_clip == m_clip) return;
    m_clip = std::move(a_clip);
    if (m_playing) Play();
}

void AudioSource::OnEnable() {
    AudioSystem::Current().m_sources.push_back(this);
    if (m_playOnStart) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(AudioSystem::Current().m_sources, this);
}

void AudioSource::Advance(double a_seconds, AudioDevice* a_device, float a_listenerGain) {
    if (!m_playing) return;
    const AudioDevice::VoiceSettings settings{.gain = m_volume * a_listenerGain * (m_output ? m_output->Gain() : 1.0f),
                                              .pitch = std::max(m_pitch, k_minPitch),
                                              .loop = m_loop};
    if (m_voice) {
        m_voice->Apply(settings);
    } else if (a_device && m_position == 0.0) {
        m_voice = a_device->Start(m_clip, settings);
    }

    const double length = m_clip->Seconds();
    m_position += a_seconds * settings.pitch;
    if (m_position < length) return;
    if (m_loop) {
        // The overshoot is kept: 2.1 s in a 2 s clip becomes 0.1 s.
        m_position = std::fmod(m_position, length);
    } else {
        // The device runs a little behind the game, so the voice is left to play out.
        m_voice = nullptr;
        Stop();
    }
}
