#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Component.h"
#include "presentation/sound/AudioNames.h"
#include "race/host/RaceSound.h"
#include "race/session/RaceState.h"
#include "race/track/RoadSurfaceType.h"

class AudioManager;
class RaceCar;
class RaceManager;

/// The sound of the player's car: two engine loops cross-faded and pitched by the revolutions, a blip at each gear
/// change, the tyres and the water. It lies on the car's object, below the RaceManager's.
class CarAudio final : public Component, public ICarAudio {
public:
    static constexpr float k_rpmAudioMinPitch = 0.5f;
    static constexpr float k_rpmAudioMaxPitch = 2.0f;
    static constexpr float k_maxRPMForAudio = 8000.0f;
    static constexpr float k_pitchMultiplierForFinalEngineSound = 0.75f;
    static constexpr float k_carAudioFadeTime = 3.0f;  ///< seconds
    static constexpr float k_maxSidewaysForSkidAudio = 0.7f;
    static constexpr float k_maxSkidVolume = 0.35f;

    void OnRaceStart(RoadSurfaceType a_startSurface) override;
    /// Runs every frame by itself; call it as well to let the engine rev while the race is held.
    void UpdateEngineAudio(bool a_ignoreRaceState);
    void UpdateCarSkidAudio(float a_sideways, bool a_rewinding) override;
    void SetCarAudioFadeOut() override { m_carAudioFadeOutTimer = k_carAudioFadeTime; }
    void SetCarAudioFadeIn() override { m_carAudioFadeInTimer = k_carAudioFadeTime; }
    void StartSkidAudio();
    void StopSkidAudio() override;

    /// The last character of an engine clip's name is its revolutions in thousands.
    static float GetRPMFromAudioClip(const AudioClip& a_clip);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { StopWaterLoop(); }
    void OnDestroy() override;

    void OnGearChange();
    void OnRoadSurfaceTypeChanged(RoadSurfaceType a_surface);
    void OnRewindStateChanged(bool a_rewinding);
    void OnRaceStateChange(RaceState a_state);

    AudioSource& AddSource(AudioMixerGroup* a_group);
    void SetUpEngine(const AudioManager& a_manager);
    bool HasEngine() const { return !m_accelSoundClips.empty(); }
    void ResetEngineAudioClips();
    void ChangeBandIfDue(float a_rpm);
    void CrossFade(float a_rpm);
    void FadeOutStep();
    void FadeInStep();
    void PlayCarSFX(AudioNames::SFXName a_name, float a_volume);
    Asset<AudioClip> GetSkidClip(RoadSurfaceType a_surface);
    void StopWaterLoop();

    Handle<RaceCar> m_car;
    Handle<RaceManager> m_raceManager;
    Asset<AudioClip> m_idleSoundClip;
    std::vector<Asset<AudioClip>> m_accelSoundClips;  ///< empty: no engine sound
    std::array<Handle<AudioSource>, 2> m_audioSourcesEngine;
    Handle<AudioSource> m_audioSourceCarSFX;
    Handle<AudioSource> m_audioSourceCarSkid;

    // The band: the revolutions between two neighbouring clips, and which source plays which.
    std::size_t m_currentMaxAudioClipIndex = 0;
    float m_audioRPMMin = 0.0f;
    float m_audioRPMMax = 0.0f;
    std::size_t m_highRPMAudioIndex = 1;
    std::size_t m_lowRPMAudioIndex = 0;

    float m_carAudioFadeInTimer = 0.0f;  ///< seconds left
    float m_carAudioFadeOutTimer = 0.0f;
    float m_mixerGroupDefaultVolume = 0.0f;
    RoadSurfaceType m_currentRoadSurfaceType = RoadSurfaceType::Asphalt;
    float m_gearChangeTimer = 0.0f;  ///< seconds since the last blip
    Random m_random;                 ///< its own, so that sound never changes a race
};
