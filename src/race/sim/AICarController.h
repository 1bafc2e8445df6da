#pragma once

#include "race/sim/AIData.h"
#include "race/sim/RaceCarSim.h"
#include "race/sim/ThrottlePolicy.h"

/// A car that works its own throttle.
class AICarController final : public RaceCarSim {
public:
    /// Throws DataError when the data have nothing on the style.
    AICarController(DrivingStyle a_drivingStyle, const AIData& a_aiData, int a_raceDifficulty);

    void SetAIStats(const AIData& a_aiData, int a_raceDifficulty);
    void SetupCarSim(const CarBaseStats& a_raceCar, Vec3 a_resetPosition, Quat a_resetRotation,
                     std::shared_ptr<const BaseCarConfigData> a_configData,
                     const CarStatUpgradesData& a_carStatUpgradesData) override;
    /// Ignores the throttle that it is given, and has no screen to splash.
    void UpdateFullCarSim(float a_timeDelta, const RaceTrack& a_raceTrack, bool a_throttle,
                          const StepListeners& a_listeners) override;
    /// Its own foot once it may go, and off once it has finished.
    bool PedalDown(bool a_throttle) const override {
        return a_throttle && m_foot.Throttle() && !CurrentCarState().finishedRace;
    }

private:
    AIStats m_currentAIStats;
    ThrottlePolicy m_foot{ThrottlePolicy::Habits{}};
};
