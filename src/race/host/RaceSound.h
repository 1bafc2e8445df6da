#pragma once

#include "engine/scene/World.h"
#include "race/track/RoadSurfaceType.h"

class SceneObject;

/// The sounds of the player's car; a component on its object.
class ICarAudio {
public:
    virtual ~ICarAudio() = default;

    virtual void OnRaceStart(RoadSurfaceType a_startSurface) = 0;
    virtual void SetCarAudioFadeOut() = 0;
    virtual void SetCarAudioFadeIn() = 0;
    virtual void StopSkidAudio() = 0;
    /// Every frame while racing. Sideways is 0 when rolling straight and 1 when sliding broadside.
    virtual void UpdateCarSkidAudio(float a_sideways, bool a_rewinding) = 0;
};

/// What a race wants heard. It is silent until the presentation installs its own with World::Install<RaceSound>.
class RaceSound {
public:
    NESTED_ENUM(Clip, Pause, Unpause, WheelSpinShort, WheelSpinShortDirt);
    NESTED_ENUM(Group, UI, Race, CarEngine);

    virtual ~RaceSound() = default;

    static RaceSound& Current() { return World::Service<RaceSound>(); }

    /// Once, not looped.
    virtual void PlaySFX(Clip /*a_clip*/, Group /*a_group*/, float /*a_volume*/) {}
    virtual void MuteSFXMixerGroup(Group /*a_group*/) {}
    virtual void SetSFXMixerGroupVolumeToDefault(Group /*a_group*/) {}
    /// Adds an ICarAudio component to the player's car, which is a child of the RaceManager's object.
    virtual void AddCarAudio(SceneObject& /*a_car*/) {}
};
