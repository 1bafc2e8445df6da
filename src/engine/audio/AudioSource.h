#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, equally loud from anywhere. It keeps its place by the game's unscaled clock, so it starts
/// and ends on the same frames with or without a sound device. Disabling it stops it.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& a_fields);

    /// From the clip's beginning. Without a clip, or while disabled, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

    /// It stays after the sound ends.
    const Asset<AudioClip>& Clip() const { return m_clip; }
    /// A playing source goes on playing, from the beginning of the new clip.
    void SetClip(Asset<AudioClip> a_clip);
    /// A factor, 0..1.
    float Volume() const { return m_volume; }
    void SetVolume(float a_volume) { m_volume = Clamp01(a_volume); }
    /// The speed of playback.
    float Pitch() const { return m_pitch; }
    void SetPitch(float a_pitch) { m_pitch = a_pitch; }
    bool Loops() const { return m_loop; }
    void SetLoop(bool a_loop) { m_loop = a_loop; }
    /// Null: straight to the listener.
    AudioMixerGroup* Output() const { return m_output.Get(); }
    void SetOutput(AudioMixerGroup* a_group) { m_output = a_group; }

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;

    /// Brings the device, if any, up to date, then moves on by one frame.
    void Advance(double a_seconds, AudioDevice* a_device, float a_listenerGain);

    Asset<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_playOnStart = false;

    Handle<AudioMixerGroup> m_output;
    bool m_playing = false;
    double m_position = 0.0;             ///< seconds into the clip
    Handle<AudioDevice::Voice> m_voice;  ///< empty until the end of the frame in which Play was called
};
