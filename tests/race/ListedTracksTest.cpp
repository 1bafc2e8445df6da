/*
 * Simulates a cautious drive over each listed track, without a scene or graphics, to check that
 * the tracks can be raced in reasonable time. DriveCarefully runs the car simulation until the car
 * has finished and come to rest, and the test holds the lap time and the stopping distance against
 * limits.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/time/Clock.h"
#include "engine/scene/Assets.h"
#include "race/sim/RaceCarSim.h"
#include "race/sim/ThrottlePolicy.h"
#include "race/track/RaceTrack.h"
#include "race/track/RaceTrackList.h"

namespace {

struct Lap {
    float seconds = 0.0f;
    float metresToStop = 0.0f;  ///< from the finish line
};

Lap DriveCarefully(const RaceTrack& a_track, const CarBaseStats& a_stats) {
    RaceCarSim sim;
    sim.SetupCarSim(a_stats, a_track.StartCarPosition(), a_track.StartCarRotation(),
                    Assets::Require<BaseCarConfigData>("catalogues/CarConfig"), {});
    ThrottlePolicy foot = ThrottlePolicy::Careful();
    // Refers to the simulation's own state, so the loop's condition sees each update.
    const CarStateData& car = sim.CurrentCarState();
    Lap lap;
    // The step limit ends the run of a car that never finishes or never stops. Without a finish,
    // the time of all the steps counts.
    for (int step = 0; step < 6000 && (!car.finishedRace || car.speed > 0.1f); ++step) {
        sim.UpdateFullCarSim(Clock::k_fixedDeltaTime, a_track, foot.Throttle(), {});
        // The risk is known only after a step, so the foot reacts to it in the next one.
        foot.Update(sim.GetSpinOutRiskScore(), Clock::k_fixedDeltaTime);
        if (!car.finishedRace) lap.seconds += Clock::k_fixedDeltaTime;
    }
    lap.metresToStop = glm::distance(car.physicsPosition, a_track.Segments().back().StartPosition());
    return lap;
}

TEST(ListedTracks, TakeUnderAMinuteAndLeaveRoomToStop) {
    // Full power, speed and grip with weak brakes make the car arrive fast and stop late.
    const CarBaseStats runaway{.m_powerStat = 100, .m_topSpeedStat = 100, .m_brakingStat = 30, .m_tractionStat = 100};
    for (const std::string& id : Assets::Require<RaceTrackList>("catalogues/Tracks")->GetAllTrackIds()) {
        const std::string file = "tracks/" + id + ".json";
        RaceTrack track;
        DataReader(Assets::ReadJson(file), file).Member("RaceTrack").ReadInto(track);

        const float seconds = DriveCarefully(track, {}).seconds;
        EXPECT_TRUE(seconds >= 20.0f && seconds <= 60.0f) << id << " takes " << seconds << " s";
        // The car must halt at least two metres before the last segment ends.
        EXPECT_LT(DriveCarefully(track, runaway).metresToStop + 2.0f, track.Segments().back().TrackLength()) << id;
    }
}

}  // namespace
