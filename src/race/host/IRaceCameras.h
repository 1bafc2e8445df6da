#pragma once

#include "engine/core/data/Enum.h"
#include "engine/core/math/Math.h"
#include "race/sim/ScreenSplat.h"

class RaceCar;

/// The camera rig, as the race directs it; a component that the RaceManager's m_raceCameras names.
class IRaceCameras {
public:
    NESTED_ENUM(CameraType, aerial, animated, animatedB, follow, framing);

    virtual ~IRaceCameras() = default;

    virtual void SetPlayerCar(RaceCar& a_car) = 0;
    virtual void SetCameraType(CameraType a_type) = 0;
    /// Starts the introduction from its beginning.
    virtual void OnCountdownStart() = 0;
    virtual void SetCameraFollowOffset(Vec3 a_offset) = 0;
    virtual void SetCameraLookAtOffset(Vec3 a_offset) = 0;
    /// Shows it on the lens for about that long.
    virtual void EmitMudSplatter(ScreenSplat a_splat, float a_seconds) = 0;
};
