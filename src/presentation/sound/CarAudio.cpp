#include "presentation/sound/CarAudio.h"

#include <algorithm>
#include <array>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/sound/AudioManager.h"
#include "race/car/RaceCar.h"
#include "race/session/RaceManager.h"

REGISTER_TYPE(CarAudio);

namespace {

using AudioNames::SFXGroup;
using AudioNames::SFXName;

constexpr float k_gearChangeVolume = 0.04f;
constexpr float k_minSecondsBetweenBlips = 0.2f;
constexpr float k_waterVolume = 0.3f;
constexpr std::array k_asphaltSkids{SFXName::AsphaltSkidLoop1, SFXName::AsphaltSkidLoop2, SFXName::AsphaltSkidLoop3};

void PlayWater(SFXName a_name, bool a_loop = false) {
    if (AudioManager* manager = AudioManager::Instance())
        manager->PlaySFX(a_name, SFXGroup::Race, k_waterVolume, a_loop);
}

}  // namespace

float CarAudio::GetRPMFromAudioClip(const AudioClip& a_clip) {
    const char last = a_clip.Name().empty() ? '0' : a_clip.Name().back();
    return last >= '0' && last <= '9' ? static_cast<float>(last - '0') * 1000.0f : 0.0f;
}

// Not left to the first frame: a race may start in the frame that makes the car.
void CarAudio::OnCreate() {
    m_car = GetComponent<RaceCar>();
    m_raceManager = GetComponentInParent<RaceManager>();
    m_raceManager->OnRewindStateChanged.Add(this, &CarAudio::OnRewindStateChanged);
    m_raceManager->OnRaceStateChange.Add(this, &CarAudio::OnRaceStateChange);
    m_raceManager->OnRaceStartEvent.Add(this, &CarAudio::StopWaterLoop);
    m_car->OnGearChange.Add(this, &CarAudio::OnGearChange);
    m_car->OnRoadSurfaceChange.Add(this, &CarAudio::OnRoadSurfaceTypeChanged);

    const AudioManager* manager = AudioManager::Instance();
    if (manager) SetUpEngine(*manager);
    AudioMixerGroup* raceGroup = manager ? manager->GetSFXAudioMixerGroup(SFXGroup::Race) : nullptr;
    m_audioSourceCarSFX = AddSource(raceGroup);
    m_audioSourceCarSkid = AddSource(raceGroup);
}

// The race controller outlives a change of car.
void CarAudio::OnDestroy() {
    if (m_raceManager) {
        m_raceManager->OnRewindStateChanged.RemoveAll(this);
        m_raceManager->OnRaceStateChange.RemoveAll(this);
        m_raceManager->OnRaceStartEvent.RemoveAll(this);
    }
    if (m_car) {
        m_car->OnGearChange.RemoveAll(this);
        m_car->OnRoadSurfaceChange.RemoveAll(this);
    }
}

void CarAudio::OnUpdate() {
    UpdateEngineAudio(false);
    m_gearChangeTimer += Time::Delta();
}

AudioSource& CarAudio::AddSource(AudioMixerGroup* a_group) {
    auto& source = Object().AddComponent<AudioSource>();
    source.SetOutput(a_group);
    return source;
}

void CarAudio::SetUpEngine(const AudioManager& a_manager) {
    AudioMixerGroup* group = a_manager.GetSFXAudioMixerGroup(SFXGroup::CarEngine);
    m_mixerGroupDefaultVolume = a_manager.GetDefaultMixerVolumeForSFXGroup(SFXGroup::CarEngine);
    const AudioManager::EngineSound* sound = a_manager.GetEngineSound(m_car->CarEngineType());
    if (!group || !sound || !sound->m_idleSoundClip || sound->m_accelSoundClips.empty()) return;
    if (std::ranges::count(sound->m_accelSoundClips, Asset<AudioClip>()) > 0) return;

    m_idleSoundClip = sound->m_idleSoundClip;
    m_accelSoundClips = sound->m_accelSoundClips;
    for (Handle<AudioSource>& source : m_audioSourcesEngine) {
        source = AddSource(group);
        source->SetLoop(true);
        source->SetVolume(0.0f);
    }
    ResetEngineAudioClips();
}

void CarAudio::OnRaceStart(RoadSurfaceType a_startSurface) {
    m_currentRoadSurfaceType = a_startSurface;
    ResetEngineAudioClips();
    StartSkidAudio();
    m_gearChangeTimer = 0.0f;
}

void CarAudio::ResetEngineAudioClips() {
    if (!HasEngine()) return;
    m_currentMaxAudioClipIndex = 0;
    m_audioRPMMin = 0.0f;
    m_audioRPMMax = GetRPMFromAudioClip(*m_accelSoundClips.front());
    m_lowRPMAudioIndex = 0;
    m_highRPMAudioIndex = 1;
    m_audioSourcesEngine[m_lowRPMAudioIndex]->SetClip(m_idleSoundClip);
    m_audioSourcesEngine[m_highRPMAudioIndex]->SetClip(m_accelSoundClips.front());
    for (const Handle<AudioSource>& source : m_audioSourcesEngine) {
        if (!source->IsPlaying()) source->Play();
    }
}

void CarAudio::UpdateEngineAudio(bool a_ignoreRaceState) {
    if (m_carAudioFadeOutTimer > 0.0f) return FadeOutStep();
    if (m_carAudioFadeInTimer > 0.0f) return FadeInStep();
    if (m_raceManager->CurrentState() == RaceState::Idle && !a_ignoreRaceState) return;
    if (!HasEngine() || m_car->IsFinished() || m_raceManager->IsRewindingTime()) return;
    ChangeBandIfDue(m_car->EngineRPM());
    CrossFade(m_car->EngineRPM());
}

void CarAudio::ChangeBandIfDue(float a_rpm) {
    std::size_t& band = m_currentMaxAudioClipIndex;
    const bool up = a_rpm > m_audioRPMMax && band + 1 < m_accelSoundClips.size();
    const bool down = a_rpm < m_audioRPMMin && band > 1;  // the idle clip returns only with the next race
    if (!up && !down) return;

    band = up ? band + 1 : band - 1;
    m_audioRPMMin = GetRPMFromAudioClip(*m_accelSoundClips[band - 1]);
    m_audioRPMMax = GetRPMFromAudioClip(*m_accelSoundClips[band]);
    const std::size_t quieter = m_audioSourcesEngine[0]->Volume() < m_audioSourcesEngine[1]->Volume() ? 0 : 1;
    m_highRPMAudioIndex = up ? quieter : 1 - quieter;
    m_lowRPMAudioIndex = 1 - m_highRPMAudioIndex;
    // The louder source has its clip already, unless the revolutions have jumped from the band's far end.
    m_audioSourcesEngine[m_highRPMAudioIndex]->SetClip(m_accelSoundClips[band]);
    m_audioSourcesEngine[m_lowRPMAudioIndex]->SetClip(m_accelSoundClips[band - 1]);
}

void CarAudio::CrossFade(float a_rpm) {
    const float share = InverseLerp(m_audioRPMMin, m_audioRPMMax, a_rpm);
    const bool aboveTopClip = m_currentMaxAudioClipIndex + 1 == m_accelSoundClips.size() && a_rpm > m_audioRPMMax;
    constexpr float k_topPitch = k_rpmAudioMaxPitch * k_pitchMultiplierForFinalEngineSound;

    AudioSource& high = *m_audioSourcesEngine[m_highRPMAudioIndex];
    high.SetVolume(share);
    high.SetPitch(aboveTopClip ? Lerp(1.0f, k_topPitch, InverseLerp(m_audioRPMMax, k_maxRPMForAudio, a_rpm))
                               : Lerp(k_rpmAudioMinPitch, 1.0f, share));
    AudioSource& low = *m_audioSourcesEngine[m_lowRPMAudioIndex];
    low.SetVolume(1.0f - share);
    low.SetPitch(Lerp(1.0f, k_rpmAudioMaxPitch, share));
}

void CarAudio::FadeOutStep() {
    const float kept = m_carAudioFadeOutTimer / k_carAudioFadeTime;
    for (const auto& source :
         {m_audioSourcesEngine[0], m_audioSourcesEngine[1], m_audioSourceCarSFX, m_audioSourceCarSkid}) {
        if (source) source->SetVolume(source->Volume() * kept);
    }
    m_carAudioFadeOutTimer -= Time::Delta();
}

void CarAudio::FadeInStep() {
    const float volume = m_mixerGroupDefaultVolume * (1.0f - m_carAudioFadeInTimer / k_carAudioFadeTime);
    for (const auto& source : {m_audioSourcesEngine[0], m_audioSourcesEngine[1], m_audioSourceCarSFX}) {
        if (source) source->SetVolume(volume);
    }
    m_carAudioFadeInTimer -= Time::Delta();
}

void CarAudio::OnRewindStateChanged(bool a_rewinding) {
    if (a_rewinding) return SetCarAudioFadeOut();
    SetCarAudioFadeIn();
}

// Idle is both a pause and the way out of a race.
void CarAudio::OnRaceStateChange(RaceState a_state) {
    if (a_state != RaceState::Racing) return StopWaterLoop();
    if (m_currentRoadSurfaceType == RoadSurfaceType::WaterCrossing && m_car->Speed() > 0.0f) {
        PlayWater(SFXName::WaterLoop, true);
    }
}

void CarAudio::OnGearChange() {
    if (m_car->IsFinished() || m_car->IsRewinding() || m_gearChangeTimer <= k_minSecondsBetweenBlips) return;
    PlayCarSFX(SFXName::GearChange, k_gearChangeVolume);
    m_gearChangeTimer = 0.0f;
}

void CarAudio::PlayCarSFX(SFXName a_name, float a_volume) {
    const AudioManager* manager = AudioManager::Instance();
    const Asset<AudioClip> clip = manager ? manager->GetAudioClip(EnumName(a_name)) : nullptr;
    if (!clip) return;
    m_audioSourceCarSFX->SetClip(clip);
    m_audioSourceCarSFX->SetVolume(a_volume);
    m_audioSourceCarSFX->Play();
}

void CarAudio::StartSkidAudio() {
    m_audioSourceCarSkid->SetLoop(true);
    m_audioSourceCarSkid->SetVolume(0.0f);
    m_audioSourceCarSkid->SetClip(GetSkidClip(RoadSurfaceType::Asphalt));
    m_audioSourceCarSkid->Play();
}

void CarAudio::StopSkidAudio() {
    m_audioSourceCarSkid->Stop();
    StopWaterLoop();
}

void CarAudio::UpdateCarSkidAudio(float a_sideways, bool a_rewinding) {
    m_audioSourceCarSkid->SetVolume(a_rewinding ? 0.0f
                                                : Lerp(0.0f, k_maxSkidVolume, a_sideways / k_maxSidewaysForSkidAudio));
}

Asset<AudioClip> CarAudio::GetSkidClip(RoadSurfaceType a_surface) {
    const AudioManager* manager = AudioManager::Instance();
    if (!manager) return nullptr;
    switch (a_surface) {
        case RoadSurfaceType::Asphalt:
            return manager->GetClip(k_asphaltSkids[m_random.Range(0, static_cast<int>(k_asphaltSkids.size()))]);
        case RoadSurfaceType::Dirt:
        case RoadSurfaceType::WaterCrossing:
        case RoadSurfaceType::TrackBumps:
        case RoadSurfaceType::Puddle: return manager->GetClip(SFXName::DirtSkidLoop);
        default: return manager->GetClip(k_asphaltSkids.front());
    }
}

void CarAudio::OnRoadSurfaceTypeChanged(RoadSurfaceType a_surface) {
    m_audioSourceCarSkid->SetClip(GetSkidClip(a_surface));
    m_audioSourceCarSkid->Play();

    if (m_currentRoadSurfaceType == RoadSurfaceType::WaterCrossing) {
        PlayWater(SFXName::WaterExit);
        StopWaterLoop();
    }
    const bool crossing = a_surface == RoadSurfaceType::WaterCrossing;
    if (crossing || a_surface == RoadSurfaceType::Puddle) PlayWater(SFXName::WaterSplash);
    if (crossing && !m_car->IsFinished()) PlayWater(SFXName::WaterLoop, true);
    m_currentRoadSurfaceType = a_surface;
}

void CarAudio::StopWaterLoop() {
    if (AudioManager* manager = AudioManager::Instance()) manager->StopLoopingSFX(SFXName::WaterLoop);
}
