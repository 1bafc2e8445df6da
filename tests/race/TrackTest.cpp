/*
 * Checks that bad track data is refused on reading, and that a simulated car gets to the end of a
 * track. No race manager takes part: tracks are read straight from JSON, and a RaceCarSim is
 * placed at the start and stepped by hand with a chosen throttle.
 */
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "race/sim/RaceCarSim.h"
#include "race/track/RaceTrack.h"

TEST(Track, RefusesWhatCannotBeRacedAndSaysWhy) {
    // Each track is paired with a piece of the message it must cause, so a refusal for some other
    // reason fails too. An empty segment takes its defaults, which are valid and shorter than 6 m.
    // In the last case the first zone starts in segment 1 and the second in segment 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "at least one segment"},
        {R"({"m_trackWidth": 0, "m_trackSegments": [{}]})", "width"},
        {R"({"m_trackSegments": [{"m_length": 0}]})", "length"},
        {R"({"m_trackSegments": [{"m_type": "Corner", "m_radius": -1}]})", "radius"},
        {R"({"m_trackSegments": [{"m_type": "Corner", "m_angle": 0}]})", "degrees"},
        {R"({"m_trackSegments": [{"m_type": "Corner", "m_angle": -180}]})", "degrees"},
        {R"({"m_trackSegments": [{}], "m_brakeZones": [{"m_finishSegmentIndex": 1}]})", "out of range"},
        {R"({"m_trackSegments": [{}], "m_surfaceZones": [{"m_finishSegmentDistance": 6}]})", "out of range"},
        {R"({"m_trackSegments": [{}, {}], "m_brakeZones": [{"m_startSegmentIndex": 1, "m_finishSegmentIndex": 1},
                                                     {"m_finishSegmentDistance": 1}]})",
         "not sorted"},
    };
    for (const auto& [bad, reason] : cases) {
        RaceTrack track;
        try {
            DataReader(Json::Parse(bad), "track").ReadInto(track);
            // Reached only when the read did not throw. It records the failure without ending the
            // test, so the other cases still run.
            ADD_FAILURE() << bad;
        } catch (const DataError& error) {
            EXPECT_NE(std::string_view(error.what()).find(reason), std::string_view::npos) << error.what();
        }
    }
}

TEST(Track, ACarThatOverrunsTheLastStraightKeepsGoing) {
    RaceTrack track;
    DataReader(Json::Parse(R"({"m_trackWidth": 4, "m_trackSegments": [{"m_length": 20}, {"m_length": 3}],
                               "m_surfaceZones": [{"m_finishSegmentDistance": 10, "m_surfaceType": "Dirt"}]})"),
               "track")
        .ReadInto(track);
    RaceCarSim sim;
    sim.SetupCarSim({}, track.StartCarPosition(), track.StartCarRotation(),
                    Assets::Require<BaseCarConfigData>("catalogues/CarConfig"), {});
    int laps = 0;
    // 1500 steps of 0.02 s are 30 s with the throttle held throughout, on a track of 23 m whose
    // last straight is 3 m long. The car has to come to rest by itself once it has finished.
    for (int step = 0; step < 1500; ++step) {
        sim.UpdateFullCarSim(0.02f, track, true, {.onFinishedLap = [&laps] { ++laps; }});
    }
    const CarStateData& car = sim.CurrentCarState();
    EXPECT_TRUE(car.finishedRace);
    EXPECT_GT(laps, 1) << "each segment passed after the finish counts again";
    EXPECT_EQ(car.speed, 0.0f);
}

TEST(Track, RandomThrottleAlwaysReachesTheFinish) {
    // Default stats, none at all, 100 of each, and a car with full power and no traction, the
    // hardest to keep on the road.
    const CarBaseStats cars[] = {{},
                                 {0, 0, 0, 0, 0, 0, 0},
                                 {100, 100, 100, 100, 100, 100, 100},
                                 {.m_powerStat = 100, .m_topSpeedStat = 100, .m_tractionStat = 0}};
    const auto config = Assets::Require<BaseCarConfigData>("catalogues/CarConfig");
    // The tracks come from a listing of the folder, so a new one is tested without being named
    // here.
    for (const std::string& address : Assets::List("tracks", ".json")) {
        RaceTrack track;
        DataReader(Assets::ReadJson(address + ".json"), address).Member("RaceTrack").ReadInto(track);
        for (int seed = 1; seed <= 4; ++seed) {
            for (const CarBaseStats& car : cars) {
                // Seeded anew for each car, so that the four cars meet the same throttle pattern
                // and a failure can be repeated from its seed.
                Random dice(seed);
                RaceCarSim sim;
                sim.SetupCarSim(car, track.StartCarPosition(), track.StartCarRotation(), config, {});
                bool held = false;
                // Gives up after 30,000 steps, which are 600 s.
                for (int step = 0, change = 0; step < 30'000 && !sim.CurrentCarState().finishedRace; ++step) {
                    if (step == change) {
                        held = dice.Range(0.0f, 1.0f) < 0.7f;
                        // At least 1 is added, so the next change always lies ahead. With 0 the
                        // step would pass it by and the throttle would never change again.
                        change += static_cast<int>(dice.Range(1.0f, 100.0f));
                    }
                    sim.UpdateFullCarSim(0.02f, track, held, {});
                }
                EXPECT_TRUE(sim.CurrentCarState().finishedRace) << address << " seed " << seed;
            }
        }
    }
}
