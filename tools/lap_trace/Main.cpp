// Drives one lap and prints every step, so that the simulation can be checked from outside.
//
// Standard input: {"config": handling, "stats": base stats, "track": a RaceTrack, "throttle": [[steps, held], ...]}
// Each line of output: x y z speed drift penaltyTimer segmentIndex risk

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/time/Clock.h"
#include "race/sim/RaceCarSim.h"
#include "race/track/RaceTrack.h"

namespace {

void PrintStep(const RaceCarSim& a_sim) {
    const CarStateData& state = a_sim.CurrentCarState();
    const Vec3 position = state.physicsPosition;
    std::cout << Format("{0:F4} {1:F4} {2:F4} {3:F4} {4:F4} {5:F4} {6} {7:F1}\n", position.x, position.y, position.z,
                        state.speed, state.drift, state.penaltyTimer, state.currentSegmentIndex,
                        a_sim.GetSpinOutRiskScore());
}

void TraceLap(const DataReader& a_lap) {
    const auto config = std::make_shared<BaseCarConfigData>();
    CarBaseStats stats;
    RaceTrack track;
    if (const auto given = a_lap.Find("config")) given->ReadInto(*config);
    if (const auto given = a_lap.Find("stats")) given->ReadInto(stats);
    a_lap.Member("track").ReadInto(track);

    RaceCarSim sim;
    sim.SetupCarSim(stats, track.StartCarPosition(), track.StartCarRotation(), config, {});
    const DataReader throttle = a_lap.Member("throttle");
    for (const DataReader& run : throttle.Items()) {
        const auto stepsAndHeld = run.Items(2, 2);
        const bool held = stepsAndHeld[1].Bool();
        for (auto steps = stepsAndHeld[0].Integer(0, std::numeric_limits<int>::max()); steps > 0; --steps) {
            sim.UpdateFullCarSim(Clock::k_fixedDeltaTime, track, held, {});
            PrintStep(sim);
            if (sim.CurrentCarState().finishedRace) return;
        }
    }
}

}  // namespace

int main() {
    try {
        const Json lap = Json::Parse(std::string(std::istreambuf_iterator<char>(std::cin), {}), "standard input");
        TraceLap(DataReader(lap, "standard input"));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lap_trace: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
