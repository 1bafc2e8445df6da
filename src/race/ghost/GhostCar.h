#pragma once

#include <memory>

#include "race/car/RaceCarBase.h"
#include "race/ghost/GhostReplayData.h"

/// A car body that follows a recorded lap.
class GhostCar final : public RaceCarBase {
public:
    void SetGhostData(std::shared_ptr<GhostReplayData> a_data);
    void ResetCar(Vec3 a_position, Quat a_rotation) override;
    /// A negative time plays backwards.
    void UpdateCarVisuals(float a_deltaTime, bool a_racing);

private:
    std::shared_ptr<GhostReplayData> m_ghostReplayData;
    bool m_finishedReplay = true;
};
