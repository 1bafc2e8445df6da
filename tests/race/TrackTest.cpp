#include <gtest/gtest.h>

#include "race/sim/RaceCarSim.h"
#include "race/track/RaceTrack.h"

TEST(Track, RefusesWhatCannotBeRaced) {
    for (const char* bad : {R"({})", R"({"m_trackSegments": [{"m_length": 0}]})",
                            R"({"m_trackSegments": [{"m_type": "Corner", "m_angle": 180}]})",
                            R"({"m_trackSegments": [{}], "m_brakeZones": [{"m_finishSegmentIndex": 1}]})"}) {
        RaceTrack track;
        EXPECT_THROW(DataReader(Json::Parse(bad), "track").ReadInto(track), DataError) << bad;
    }
}

TEST(Track, RandomThrottleAlwaysReachesTheFinish) {
    Random dice;
    for (const std::string& address : Assets::List("tracks", ".json")) {
        RaceTrack track;
        DataReader(Assets::ReadJson(address + ".json"), address).Member("RaceTrack").ReadInto(track);
        RaceCarSim sim;
        sim.SetupCarSim({}, track.StartCarPosition(), track.StartCarRotation(),
                        Assets::Require<BaseCarConfigData>("catalogues/CarConfig"), {});
        bool held = false;
        for (int step = 0; step < 30'000 && !sim.CurrentCarState().finishedRace; ++step) {
            if (step % 20 == 0) held = dice.Range(0.0f, 1.0f) < 0.75f;
            sim.UpdateFullCarSim(0.02f, track, held, {});
        }
        EXPECT_TRUE(sim.CurrentCarState().finishedRace) << address;
    }
}
