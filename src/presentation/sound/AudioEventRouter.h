#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Lets a control or an animation, which can only pass text, raise a sound event for a SoundClipNames value.
class AudioEventRouter final : public Component {
public:
    static void Describe(Fields<AudioEventRouter>& a_fields);

    void PlayOneShotSound(const std::string& a_soundName) const;
    void StopOneShotSound(const std::string& a_soundName) const;
};
