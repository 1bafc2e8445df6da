#pragma once

#include "presentation/sound/AudioManager.h"

/// Plays a clip once in the UI group. A scene without an audio manager is silent.
inline void PlayUISound(AudioNames::SFXName a_clip, float a_volume = 1.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(a_clip, AudioNames::SFXGroup::UI, a_volume);
}
