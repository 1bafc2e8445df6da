/*
 * Turns a sound's name into its enum value and raises a play or stop event on the global router.
 * Both public methods differ only in the event code they pass to RouteSound.
 */
#include "presentation/sound/AudioEventRouter.h"

#include "foundation/core/KelvoCore.h"
#include "foundation/events/EventRouter.h"
#include "ui/names/SoundClipNames.h"

REGISTER_TYPE(AudioEventRouter);

namespace {

void RouteSound(KelvoAudioEventCode a_code, const std::string& a_soundName) {
    // An empty name is ignored silently, while an unknown one is logged and raises no event.
    if (a_soundName.empty()) return;
    if (const auto sound = ParseEnum<SoundClipNames>(a_soundName)) {
        EventRouter::Global().RouteEvent(a_code, *sound);
    } else {
        KelvoCore::LogWarning("Sound not found: " + a_soundName);
    }
}

}  // namespace

void AudioEventRouter::Describe(Fields<AudioEventRouter>& a_fields) {
    a_fields.Base<Component>().METHOD(PlayOneShotSound).METHOD(StopOneShotSound);
}

void AudioEventRouter::PlayOneShotSound(const std::string& a_soundName) const {
    RouteSound(KelvoAudioEventCode::PlayOneShotSound, a_soundName);
}

void AudioEventRouter::StopOneShotSound(const std::string& a_soundName) const {
    RouteSound(KelvoAudioEventCode::StopOneShotSound, a_soundName);
}
