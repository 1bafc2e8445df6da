#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "presentation/sound/AudioManager.h"

/// Adds the game's own sound manager to the scene. It is ready after the next frame.
inline AudioManager& SpawnAudioManager() {
    return *Assets::Require<Template>("sound/AudioManager")->Instantiate().GetComponent<AudioManager>();
}

/// The sources on the component's object that are playing a clip whose name begins so.
inline std::vector<AudioSource*> SourcesPlaying(const Component& a_owner, std::string_view a_clip = {}) {
    std::vector<AudioSource*> sources = a_owner.Object().GetComponents<AudioSource>();
    std::erase_if(sources, [a_clip](const AudioSource* a_source) {
        return !a_source->IsPlaying() || !a_source->Clip()->Name().starts_with(a_clip);
    });
    return sources;
}
