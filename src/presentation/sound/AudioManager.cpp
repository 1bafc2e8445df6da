#include "presentation/sound/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "presentation/sound/PooledRaceSound.h"
#include "ui/names/SoundClipNames.h"

REGISTER_TYPE(AudioManager);

namespace {

constexpr float k_decibelsPerDecade = (AudioManager::k_maxMixerVolume - AudioManager::k_minMixerVolume) / 3.0f;

struct LiveManager {
    Handle<AudioManager> manager;
};

std::string VolumeParameter(EnumValue a_group) {
    return a_group.ToString() + "Volume";
}

void WriteVolume(AudioMixer* a_mixer, EnumValue a_group, float a_normalised) {
    if (!a_mixer) return;
    a_mixer->SetParameter(VolumeParameter(a_group), AudioManager::NormalisedVolumeToMixerVolume(a_normalised));
}

float ReadVolume(const AudioMixer* a_mixer, EnumValue a_group) {
    if (!a_mixer) return 1.0f;
    return AudioManager::MixerVolumeToNormalisedVolume(a_mixer->Parameter(VolumeParameter(a_group)).value_or(0.0f));
}

AudioMixer* MixerOf(const AudioMixerGroup* a_group) {
    return a_group ? &a_group->Mixer() : nullptr;
}

bool Holds(const Handle<AudioSource>& a_source, AudioNames::SFXName a_name) {
    return a_source && a_source->Clip() && a_source->Clip()->Name() == EnumName(a_name);
}

}  // namespace

void AudioManager::SFXMixerGroup::Describe(Fields<SFXMixerGroup>& a_fields) {
    a_fields.FIELD(m_SFXGroup).FIELD(m_volume);
}

void AudioManager::EngineSound::Describe(Fields<EngineSound>& a_fields) {
    a_fields.FIELD(m_engineType).FIELD(m_idleSoundClip).FIELD(m_accelSoundClips);
}

void AudioManager::Describe(Fields<AudioManager>& a_fields) {
    a_fields.Base<Component>()
        .FIELD(m_masterVolume)
        .FIELD(m_SFXVolume)
        .FIELD(m_musicVolume)
        .FIELD(m_SFXMixerGroups)
        .FIELD(m_masterMixer)
        .FIELD(m_sfxMixer)
        .FIELD(m_musicMixer)
        .FIELD(m_engineSounds)
        .FIELD(m_audioClips)
        .AfterRead(&AudioManager::BuildClipMap);
}

AudioManager* AudioManager::Instance() {
    return World::Service<LiveManager>().manager.Get();
}

void AudioManager::OnCreate() {
    EventSubscriber::OnCreate();
    World::Service<LiveManager>().manager = this;
    World::Current().Install<RaceSound>(std::make_shared<PooledRaceSound>());
    m_audioListener = GetComponent<AudioListener>();
}

void AudioManager::Subscribe() {
    SubscribeTo(KelvoAudioEventCode::PlayButtonPressedSound, {this, &AudioManager::OnButtonPressed});
}

void AudioManager::OnStart() {
    for (PooledSource& pooled : m_audioSources) pooled.source = Object().AddComponent<AudioSource>();
    FindMixerGroups();
    SetStartingVolumes();
}

void AudioManager::OnUpdate() {
    const float seconds = Time::Delta();
    for (PooledSource& pooled : m_audioSources) UpdateLoopFade(pooled, seconds);
    for (const auto& [group, fade] : m_sfxGroupFades) UpdateGroupFade(group, seconds);
    UpdateMusicFade(seconds);
}

void AudioManager::OnDestroy() {
    EventSubscriber::OnDestroy();
    if (Instance() == this) World::Service<LiveManager>().manager = nullptr;
}

void AudioManager::BuildClipMap() {
    m_audioDictionary.clear();
    for (const Asset<AudioClip>& clip : m_audioClips) {
        if (clip && !m_audioDictionary.emplace(clip->Name(), clip).second) {
            throw DataError("m_audioClips: two clips are named " + clip->Name());
        }
    }
}

void AudioManager::FindMixerGroups() {
    if (m_masterMixer) m_musicMixerGroup = m_masterMixer->FindGroup(EnumName(MasterGroup::Music));
    if (!m_sfxMixer) return;
    for (SFXMixerGroup& entry : m_SFXMixerGroups) {
        entry.m_mixerGroup = m_sfxMixer->FindGroup(EnumName(entry.m_SFXGroup));
        if (entry.m_mixerGroup) continue;
        Log::Error(
            "AudioManager Start() - SFX Mixer Group '{0}' not found. Group needs to be set up in Audio Mixer Asset",
            EnumName(entry.m_SFXGroup));
    }
}

void AudioManager::SetStartingVolumes() {
    SetMasterGroupVolume(MasterGroup::Master, MasterVolume());
    SetMasterGroupVolume(MasterGroup::Music, MusicVolume());
    SetMasterGroupVolume(MasterGroup::SFX, SFXVolume());
    for (const SFXMixerGroup& entry : m_SFXMixerGroups) SetSFXMixerGroupVolume(entry.m_SFXGroup, entry.m_volume);
}

void AudioManager::OnButtonPressed() {
    PlaySFX(SFXName::ButtonPress, SFXGroup::UI);
}

void AudioManager::PlaySFX(SFXName a_sfxName, SFXGroup a_sfxGroup, float a_volume, bool a_loop) {
    PlaySFX(FindClip(a_sfxName, "AudioManager PlayOneOffSFX() - Audio Clip '"), a_sfxGroup, a_volume, a_loop);
}

void AudioManager::PlaySFX(const Asset<AudioClip>& a_clip, SFXGroup a_sfxGroup, float a_volume, bool a_loop) {
    PooledSource* pooled = PlayOnFreeSource(a_clip, GetSFXAudioMixerGroup(a_sfxGroup), a_volume, a_loop);
    if (!pooled || !a_loop) return;
    pooled->loopFade = VolumeFade::In(k_minNormalisedVolume, a_volume, k_loopingSFXFadeTime);
    UpdateLoopFade(*pooled, 0.0f);
}

void AudioManager::StopLoopingSFX(SFXName a_sfxName) {
    for (PooledSource& pooled : m_audioSources) {
        if (!Holds(pooled.source, a_sfxName) || !pooled.source->Loops() || !pooled.source->IsPlaying()) continue;
        pooled.loopFade = VolumeFade::Out(pooled.source->Volume(), k_minNormalisedVolume, k_loopingSFXFadeTime);
    }
}

void AudioManager::StopPlayingAllClipsOfSFXGroup(SFXGroup a_sfxGroup) {
    const AudioMixerGroup* group = GetSFXAudioMixerGroup(a_sfxGroup);
    if (!group) return;
    for (const PooledSource& pooled : m_audioSources) {
        if (pooled.source && pooled.source->Output() == group) pooled.source->Stop();
    }
}

bool AudioManager::IsClipPlaying(SFXName a_sfxName) const {
    return std::ranges::any_of(m_audioSources,
                               [a_sfxName](const PooledSource& a_pooled) { return Holds(a_pooled.source, a_sfxName); });
}

void AudioManager::StartMusic(SFXName a_clipName, float a_volume, bool a_loop) {
    const bool underWay = std::ranges::any_of(m_audioSources, [a_clipName](const PooledSource& a_pooled) {
        return Holds(a_pooled.source, a_clipName) && a_pooled.source->IsPlaying();
    });
    if (underWay) {
        if (m_musicFade.IsFadingOut()) m_musicFade = VolumeFade::In(m_musicFade.Volume(), 1.0f, k_musicFadeTime);
        return;
    }
    // Another piece that is on its way out must not come back with this one.
    if (m_musicFade.IsFadingOut()) StopPlayingAllMusic();
    m_musicFade = VolumeFade::In(k_minNormalisedVolume, 1.0f, k_musicFadeTime);
    PlayMusic(a_clipName, a_volume, a_loop);
}

void AudioManager::StopAllMusic() {
    m_musicFade = VolumeFade::Out(m_musicFade.Volume(), k_minNormalisedVolume, k_musicFadeTime);
}

void AudioManager::PlayMusic(SFXName a_clipName, float a_volume, bool a_loop) {
    PlayMusic(FindClip(a_clipName, "AudioManager PlayMusic() - Audio Clip '"), a_volume, a_loop);
}

void AudioManager::PlayMusic(const Asset<AudioClip>& a_clip, float a_volume, bool a_loop) {
    PooledSource* pooled = PlayOnFreeSource(a_clip, m_musicMixerGroup.Get(), a_volume, a_loop);
    if (!pooled) return;
    pooled->isMusic = true;
    ApplyMusicFade();
}

void AudioManager::StopPlayingAllMusic() {
    for (const PooledSource& pooled : m_audioSources) {
        if (pooled.isMusic) pooled.source->Stop();
    }
}

float AudioManager::MasterVolume() const {
    return KelvoPlayerPrefs::GetFloat(k_masterVolumePrefsKey, m_masterVolume);
}

float AudioManager::MusicVolume() const {
    return KelvoPlayerPrefs::GetFloat(k_musicVolumePrefsKey, m_musicVolume);
}

float AudioManager::SFXVolume() const {
    return KelvoPlayerPrefs::GetFloat(k_sfxVolumePrefsKey, m_SFXVolume);
}

void AudioManager::SetMasterGroupVolume(MasterGroup a_group, float a_normalised) {
    WriteVolume(m_masterMixer.get(), a_group, a_normalised);
}

float AudioManager::GetMasterGroupNormalisedVolume(MasterGroup a_group) const {
    return ReadVolume(m_masterMixer.get(), a_group);
}

void AudioManager::UpdatePrefsWithMasterGroupVolumes() const {
    KelvoPlayerPrefs::SetFloat(k_masterVolumePrefsKey, GetMasterGroupNormalisedVolume(MasterGroup::Master));
    KelvoPlayerPrefs::SetFloat(k_musicVolumePrefsKey, GetMasterGroupNormalisedVolume(MasterGroup::Music));
    KelvoPlayerPrefs::SetFloat(k_sfxVolumePrefsKey, GetMasterGroupNormalisedVolume(MasterGroup::SFX));
}

void AudioManager::SetSFXMixerGroupVolume(SFXGroup a_sfxGroup, float a_normalised) {
    WriteVolume(MixerOf(GetSFXAudioMixerGroup(a_sfxGroup)), a_sfxGroup, a_normalised);
}

float AudioManager::GetSFXMixerGroupNormalisedVolume(SFXGroup a_sfxGroup) const {
    return ReadVolume(MixerOf(GetSFXAudioMixerGroup(a_sfxGroup)), a_sfxGroup);
}

void AudioManager::SetSFXMixerGroupVolumeToDefault(SFXGroup a_sfxGroup) {
    SetSFXMixerGroupVolume(a_sfxGroup, GetDefaultMixerVolumeForSFXGroup(a_sfxGroup));
}

void AudioManager::MuteSFXMixerGroup(SFXGroup a_sfxGroup) {
    SetSFXMixerGroupVolume(a_sfxGroup, k_minNormalisedVolume);
}

void AudioManager::FadeInSFXGroup(SFXGroup a_sfxGroup, float a_seconds) {
    m_sfxGroupFades[a_sfxGroup] =
        VolumeFade::In(k_minNormalisedVolume, GetDefaultMixerVolumeForSFXGroup(a_sfxGroup), a_seconds);
    UpdateGroupFade(a_sfxGroup, 0.0f);
}

void AudioManager::FadeOutSFXGroup(SFXGroup a_sfxGroup, float a_seconds) {
    m_sfxGroupFades[a_sfxGroup] =
        VolumeFade::Out(GetSFXMixerGroupNormalisedVolume(a_sfxGroup), k_minNormalisedVolume, a_seconds);
    UpdateGroupFade(a_sfxGroup, 0.0f);
}

const AudioManager::SFXMixerGroup* AudioManager::GetSFXMixerGroup(SFXGroup a_sfxGroup) const {
    const auto entry = std::ranges::find(m_SFXMixerGroups, a_sfxGroup, &SFXMixerGroup::m_SFXGroup);
    return entry != m_SFXMixerGroups.end() ? &*entry : nullptr;
}

AudioMixerGroup* AudioManager::GetSFXAudioMixerGroup(SFXGroup a_sfxGroup) const {
    const SFXMixerGroup* entry = GetSFXMixerGroup(a_sfxGroup);
    return entry ? entry->m_mixerGroup.Get() : nullptr;
}

float AudioManager::GetDefaultMixerVolumeForSFXGroup(SFXGroup a_sfxGroup) const {
    const SFXMixerGroup* entry = GetSFXMixerGroup(a_sfxGroup);
    return entry ? entry->m_volume : 0.0f;
}

const AudioManager::EngineSound* AudioManager::GetEngineSound(EngineType a_engineType) const {
    const auto sound = std::ranges::find(m_engineSounds, a_engineType, &EngineSound::m_engineType);
    return sound != m_engineSounds.end() ? &*sound : nullptr;
}

Asset<AudioClip> AudioManager::GetAudioClip(std::string_view a_clipName) const {
    if (const auto entry = m_audioDictionary.find(a_clipName); entry != m_audioDictionary.end()) return entry->second;
    Log::Error("AudioManager GetAudioClip() - Audio clip '{0}' not found.", a_clipName);
    return nullptr;
}

Asset<AudioClip> AudioManager::GetClip(SFXName a_sfxName) const {
    return FindClip(a_sfxName, "AudioManager GetClip: ");
}

void AudioManager::ToggleAudioListener(bool a_on) {
    if (m_audioListener) m_audioListener->SetEnabled(a_on);
}

float AudioManager::NormalisedVolumeToMixerVolume(float a_normalised) {
    return k_decibelsPerDecade * std::log10(Clamp(a_normalised, k_minNormalisedVolume, 1.0f));
}

float AudioManager::MixerVolumeToNormalisedVolume(float a_decibels) {
    return Clamp(std::pow(10.0f, a_decibels / k_decibelsPerDecade), k_minNormalisedVolume, 1.0f);
}

Asset<AudioClip> AudioManager::FindClip(SFXName a_sfxName, std::string_view a_warningStart) const {
    const std::string name = EnumName(a_sfxName);
    if (const auto entry = m_audioDictionary.find(name); entry != m_audioDictionary.end()) return entry->second;
    Log::Warning("{0}{1}' not found! Add it to the AudioManager's list of clips.", a_warningStart, name);
    return nullptr;
}

AudioManager::PooledSource* AudioManager::GetAvailableAudioSource() {
    const auto free = std::ranges::find_if(
        m_audioSources, [](const PooledSource& a_pooled) { return a_pooled.source && !a_pooled.source->IsPlaying(); });
    return free != m_audioSources.end() ? &*free : nullptr;
}

AudioManager::PooledSource* AudioManager::PlayOnFreeSource(const Asset<AudioClip>& a_clip, AudioMixerGroup* a_group,
                                                           float a_volume, bool a_loop) {
    PooledSource* pooled = a_clip ? GetAvailableAudioSource() : nullptr;
    if (!pooled) return nullptr;
    *pooled = {.source = pooled->source, .setVolume = a_volume};  // no fade of the last sound carries over
    AudioSource& source = *pooled->source;
    if (a_group) source.SetOutput(a_group);
    source.SetClip(a_clip);
    source.SetLoop(a_loop);
    source.SetVolume(a_volume);
    source.Play();
    return pooled;
}

// Each fade is stepped before its volume is set, so that it ends on its target. Set first, a fade's last volume would
// be the one a frame before its end, and a faded-in loop would stay that much quieter than asked for.
void AudioManager::UpdateLoopFade(PooledSource& a_pooled, float a_seconds) {
    if (!a_pooled.loopFade.IsRunning()) return;
    const bool fadedOut = a_pooled.loopFade.Step(a_seconds);
    a_pooled.source->SetVolume(a_pooled.loopFade.Volume());
    if (!fadedOut) return;
    a_pooled.source->Stop();
    a_pooled.source->SetLoop(false);
}

void AudioManager::UpdateGroupFade(SFXGroup a_sfxGroup, float a_seconds) {
    VolumeFade& fade = m_sfxGroupFades.at(a_sfxGroup);
    if (!fade.IsRunning()) return;
    const bool fadedOut = fade.Step(a_seconds);
    SetSFXMixerGroupVolume(a_sfxGroup, fade.Volume());
    if (fadedOut) StopPlayingAllClipsOfSFXGroup(a_sfxGroup);
}

void AudioManager::UpdateMusicFade(float a_seconds) {
    if (!m_musicFade.IsRunning()) return;
    const bool fadedOut = m_musicFade.Step(a_seconds);
    ApplyMusicFade();
    if (!fadedOut) return;
    StopPlayingAllMusic();
    m_musicFade = {};
}

void AudioManager::ApplyMusicFade() {
    const float gain = DecibelsToGain(NormalisedVolumeToMixerVolume(m_musicFade.Volume()));
    for (const PooledSource& pooled : m_audioSources) {
        if (pooled.isMusic) pooled.source->SetVolume(pooled.setVolume * gain);
    }
}
