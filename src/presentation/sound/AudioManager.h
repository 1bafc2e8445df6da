#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "foundation/events/EventSubscriber.h"
#include "presentation/sound/AudioNames.h"
#include "presentation/sound/VolumeFade.h"
#include "race/car/EngineType.h"

/// Plays the music and every effect but the car's own, on a fixed pool of sources, and owns the mixers' volumes.
/// A "normalised" volume is a slider's position, 0..1.
class AudioManager final : public EventSubscriber {
public:
    using MasterGroup = AudioNames::MasterGroup;
    using SFXGroup = AudioNames::SFXGroup;
    using SFXName = AudioNames::SFXName;

    static constexpr std::string_view k_masterVolumePrefsKey = "Volume_Master";
    static constexpr std::string_view k_musicVolumePrefsKey = "Volume_Music";
    static constexpr std::string_view k_sfxVolumePrefsKey = "Volume_SFX";
    static constexpr float k_minNormalisedVolume = 0.0001f;
    static constexpr float k_minMixerVolume = -80.0f;  ///< decibels
    static constexpr float k_maxMixerVolume = 0.0f;
    static constexpr int k_numberOfAudioSources = 6;
    static constexpr float k_musicFadeTime = 3.0f;  ///< seconds
    static constexpr float k_loopingSFXFadeTime = 1.0f;

    struct SFXMixerGroup {
        static void Describe(Fields<SFXMixerGroup>& a_fields);

        SFXGroup m_SFXGroup = SFXGroup::UI;
        float m_volume = 1.0f;                 ///< the default, normalised
        Handle<AudioMixerGroup> m_mixerGroup;  ///< found at start
    };

    struct EngineSound {
        static void Describe(Fields<EngineSound>& a_fields);

        EngineType m_engineType{};
        Asset<AudioClip> m_idleSoundClip;
        std::vector<Asset<AudioClip>> m_accelSoundClips;  ///< by rising revolutions; see CarAudio::GetRPMFromAudioClip
    };

    static void Describe(Fields<AudioManager>& a_fields);
    /// Null when no manager exists.
    static AudioManager* Instance();

    /// Dropped when every source is busy. A loop fades in.
    void PlaySFX(SFXName a_sfxName, SFXGroup a_sfxGroup, float a_volume = 1.0f, bool a_loop = false);
    void PlaySFX(const Asset<AudioClip>& a_clip, SFXGroup a_sfxGroup, float a_volume = 1.0f, bool a_loop = false);
    void StopLoopingSFX(SFXName a_sfxName);
    void StopPlayingAllClipsOfSFXGroup(SFXGroup a_sfxGroup);
    /// True while a pooled source holds the clip, even one that has stopped.
    bool IsClipPlaying(SFXName a_sfxName) const;

    /// These two fade. Music that already plays is left alone, and music that is fading out comes back.
    void StartMusic(SFXName a_clipName, float a_volume, bool a_loop);
    void StopAllMusic();
    void PlayMusic(SFXName a_clipName, float a_volume, bool a_loop);
    void PlayMusic(const Asset<AudioClip>& a_clip, float a_volume, bool a_loop);
    void StopPlayingAllMusic();

    /// The player's saved settings.
    float MasterVolume() const;
    float MusicVolume() const;
    float SFXVolume() const;
    void SetMasterGroupVolume(MasterGroup a_group, float a_normalised);
    float GetMasterGroupNormalisedVolume(MasterGroup a_group) const;
    void UpdatePrefsWithMasterGroupVolumes() const;

    void SetSFXMixerGroupVolume(SFXGroup a_sfxGroup, float a_normalised);
    float GetSFXMixerGroupNormalisedVolume(SFXGroup a_sfxGroup) const;
    void SetSFXMixerGroupVolumeToDefault(SFXGroup a_sfxGroup);
    void MuteSFXMixerGroup(SFXGroup a_sfxGroup);
    void FadeInSFXGroup(SFXGroup a_sfxGroup, float a_seconds);
    /// Ends by stopping the group's pooled sources.
    void FadeOutSFXGroup(SFXGroup a_sfxGroup, float a_seconds);

    // Each gives null, or 0, for what is not set up.
    const SFXMixerGroup* GetSFXMixerGroup(SFXGroup a_sfxGroup) const;
    AudioMixerGroup* GetSFXAudioMixerGroup(SFXGroup a_sfxGroup) const;
    float GetDefaultMixerVolumeForSFXGroup(SFXGroup a_sfxGroup) const;
    const EngineSound* GetEngineSound(EngineType a_engineType) const;
    Asset<AudioClip> GetAudioClip(std::string_view a_clipName) const;
    Asset<AudioClip> GetClip(SFXName a_sfxName) const;

    void ToggleAudioListener(bool a_on);

    static float NormalisedVolumeToMixerVolume(float a_normalised);
    static float MixerVolumeToNormalisedVolume(float a_decibels);

    /// Ready before whatever plays a sound in its own first frame.
    int ExecutionOrder() const override { return -100; }

private:
    struct PooledSource {
        Handle<AudioSource> source;
        float setVolume = 1.0f;  ///< what the caller asked for
        bool isMusic = false;
        VolumeFade loopFade;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Subscribe() override;

    void BuildClipMap();
    void FindMixerGroups();
    void SetStartingVolumes();
    void OnButtonPressed();

    Asset<AudioClip> FindClip(SFXName a_sfxName, std::string_view a_warningStart) const;
    PooledSource* GetAvailableAudioSource();
    /// Null when nothing plays.
    PooledSource* PlayOnFreeSource(const Asset<AudioClip>& a_clip, AudioMixerGroup* a_group, float a_volume,
                                   bool a_loop);
    void UpdateLoopFade(PooledSource& a_pooled, float a_seconds);
    void UpdateGroupFade(SFXGroup a_sfxGroup, float a_seconds);
    void UpdateMusicFade(float a_seconds);
    void ApplyMusicFade();

    // Used until the player sets a volume.
    float m_masterVolume = 0.5f;
    float m_SFXVolume = 0.5f;
    float m_musicVolume = 0.5f;
    std::vector<SFXMixerGroup> m_SFXMixerGroups;
    Asset<AudioMixer> m_masterMixer;
    Asset<AudioMixer> m_sfxMixer;
    Asset<AudioMixer> m_musicMixer;
    std::vector<EngineSound> m_engineSounds;
    std::vector<Asset<AudioClip>> m_audioClips;

    Handle<AudioMixerGroup> m_musicMixerGroup;
    std::map<std::string, Asset<AudioClip>, std::less<>> m_audioDictionary;
    std::array<PooledSource, k_numberOfAudioSources> m_audioSources;
    Handle<AudioListener> m_audioListener;
    std::map<SFXGroup, VolumeFade> m_sfxGroupFades;
    VolumeFade m_musicFade;  ///< applied to the music's sources, so that it never touches the player's setting
};
