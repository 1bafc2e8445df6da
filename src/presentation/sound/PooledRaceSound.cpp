/*
 * Passes the race's sound requests to the AudioManager, turning its clip and group enums into
 * AudioNames values by their text. While there is no manager the sound calls do nothing; giving a
 * car its CarAudio works without one.
 */
#include "presentation/sound/PooledRaceSound.h"

#include "engine/scene/SceneObject.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/CarAudio.h"

namespace {

using AudioNames::SFXGroup;
using AudioNames::SFXName;

/// The race calls its clips and groups what AudioNames does.
template <class To>
To Namesake(EnumValue a_value) {
    // Goes by text, not by number, so the enums may differ in order, but value() needs the name to
    // exist in both.
    return ParseEnum<To>(a_value.ToString()).value();
}

}  // namespace

void PooledRaceSound::PlaySFX(Clip a_clip, Group a_group, float a_volume) {
    if (auto* manager = AudioManager::Instance()) {
        manager->PlaySFX(Namesake<SFXName>(a_clip), Namesake<SFXGroup>(a_group), a_volume);
    }
}

void PooledRaceSound::MuteSFXMixerGroup(Group a_group) {
    if (auto* manager = AudioManager::Instance()) manager->MuteSFXMixerGroup(Namesake<SFXGroup>(a_group));
}

void PooledRaceSound::SetSFXMixerGroupVolumeToDefault(Group a_group) {
    if (auto* manager = AudioManager::Instance()) manager->SetSFXMixerGroupVolumeToDefault(Namesake<SFXGroup>(a_group));
}

void PooledRaceSound::AddCarAudio(SceneObject& a_car) {
    a_car.GetOrAddComponent<CarAudio>();
}
