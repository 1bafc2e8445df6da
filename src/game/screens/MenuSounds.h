/*
 * Asks the audio manager for the main theme and for looping UI clips. StopUILoop takes only a clip
 * name, so it needs the one that StartUILoop was given.
 */
#pragma once

#include "presentation/sound/AudioManager.h"

// A scene without an audio manager is silent.

inline void StartMainTheme() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->StartMusic(AudioNames::SFXName::MainThemeMusic, 1.0f, true);
}

inline void StartUILoop(AudioNames::SFXName a_clip, float a_volume) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(a_clip, AudioNames::SFXGroup::UI, a_volume, true);
}

inline void StopUILoop(AudioNames::SFXName a_clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopLoopingSFX(a_clip);
}
