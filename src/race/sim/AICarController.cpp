/*
 * Drives a car by predicted risk instead of a player's input. Each update moves the car with the
 * throttle already decided, then feeds the risk from the fresh look-ahead to m_foot, which decides
 * for the next update. The driver's style sets the risk it accepts, and the race difficulty sets
 * its reaction times.
 */
#include "race/sim/AICarController.h"

#include <utility>

#include "engine/core/time/Clock.h"

AICarController::AICarController(DrivingStyle a_drivingStyle, const AIData& a_aiData, int a_raceDifficulty) {
    const AIStats* stats = a_aiData.GetAIStats(a_drivingStyle);
    if (!stats) throw DataError(Format("AIData has no entry for the driving style {0}", a_drivingStyle));
    m_currentAIStats = *stats;
    SetAIStats(a_aiData, a_raceDifficulty);
    SetRaisesScreenSplats(false);
}

// Only the number of levels is read from the data here; the style's own figures remain those the
// constructor copied.
void AICarController::SetAIStats(const AIData& a_aiData, int a_raceDifficulty) {
    const int levels = a_aiData.NumAiDifficultyLevels();
    m_foot.SetHabits({m_currentAIStats.m_brakingRiskFactor,
                      m_currentAIStats.GetBrakingReactionTimes(a_raceDifficulty, levels),
                      m_currentAIStats.GetAcceleratingReactionTimes(a_raceDifficulty, levels)});
}

void AICarController::UpdateFullCarSim(float a_timeDelta, const RaceTrack& a_raceTrack, bool /*a_throttle*/,
                                       const StepListeners& a_listeners) {
    RaceCarSim::UpdateFullCarSim(a_timeDelta, a_raceTrack, m_foot.Throttle(), a_listeners);
    // The look-ahead assumes a pressed throttle, so the score tells what would happen if the
    // driver kept the pedal down, even while it is lifted.
    m_foot.Update(GetSpinOutRiskScore(), Clock::k_fixedDeltaTime);
}

void AICarController::SetupCarSim(const CarBaseStats& a_raceCar, Vec3 a_resetPosition, Quat a_resetRotation,
                                  std::shared_ptr<const BaseCarConfigData> a_configData,
                                  const CarStatUpgradesData& a_carStatUpgradesData) {
    RaceCarSim::SetupCarSim(a_raceCar, a_resetPosition, a_resetRotation, std::move(a_configData),
                            a_carStatUpgradesData);
    m_foot.Seed(static_cast<int>(Dice().NextBits()));
}
