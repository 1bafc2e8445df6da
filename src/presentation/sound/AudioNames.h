#pragma once

#include "engine/core/data/Enum.h"

/// The names of the mixers, their groups and the clips.
namespace AudioNames {

NAMED_ENUM(MixerName, MasterAudioMixer, SoundEffectsMixer, MusicMixer);

// A group's volume is the mixer parameter of its name followed by "Volume".
NAMED_ENUM(MasterGroup, Master, SFX, Music);
NAMED_ENUM(SFXGroup, UI, Race, CarEngine);

/// Each but None is the name of a clip in sounds/.
NAMED_ENUM(SFXName, AsphaltSkidLoop1, AsphaltSkidLoop2, AsphaltSkidLoop3, ButtonPress, ButtonPress2, CheeringLoop,
           Choose, Countdown, CountdownAlt, CrateAppear, Ding1, Ding2, Ding3, Ding4, Ding5, Ding6, DirtLoop,
           DirtSkidLoop, EndOfEventComplete, EndOfEventEliminated, EventWinFireworks, GearChange, Go, GoAlt, GoldCoins,
           Impact1, Impact2, Impact3, ImpactWood, LootCrateLand, MainThemeMusic, MessageAppear, NewPB, None,
           OpenLootCrate, Pause, PositiveLong, PositiveShort, ServiceCar, SpunOut, Star1, Star2, Star3, StartEvent,
           Swoosh1, Swoosh2, Swoosh3, UpgradeCar, Unpause, V4_Idle, V4_On_1, V4_On_3, V4_On_6, WaterExit, WaterLoop,
           WaterSplash, WheelSpin, WheelSpinMedium, WheelSpinShort, WheelSpinShortDirt);

}  // namespace AudioNames
