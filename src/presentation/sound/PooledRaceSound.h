#pragma once

#include "race/host/RaceSound.h"

/// Plays what the race asks for through the AudioManager, while there is one.
class PooledRaceSound final : public RaceSound {
public:
    void PlaySFX(Clip a_clip, Group a_group, float a_volume) override;
    void MuteSFXMixerGroup(Group a_group) override;
    void SetSFXMixerGroupVolumeToDefault(Group a_group) override;
    void AddCarAudio(SceneObject& a_car) override;
};
