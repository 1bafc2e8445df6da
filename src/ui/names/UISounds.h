#pragma once

#include "foundation/events/EventRouter.h"
#include "foundation/serializable/SerializableEnum.h"
#include "ui/names/SoundClipNames.h"

/// Give it a value: silence is not the enumeration's zero.
using SoundClipNamesClass = SerializableEnum<SoundClipNames>;

/// Asks whoever plays sounds for this one, unless it is None.
inline void RequestSound(SoundClipNames a_sound) {
    if (a_sound != SoundClipNames::None)
        EventRouter::Global().RouteEvent(KelvoAudioEventCode::PlayOneShotSound, a_sound);
}
