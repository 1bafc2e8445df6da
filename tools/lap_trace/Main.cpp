// Drives one lap and prints every step, so that the simulation can be checked from outside.
//
// Standard input: {"config": handling, "stats": base stats, "track": a RaceTrack, "throttle": [[steps, held], ...]}
// Each line of output: x y z speed drift penaltyTimer segmentIndex risk

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "lap_trace/tracing/LapTrace.h"

int main() {
    try {
        const Json lap = Json::Parse(std::string(std::istreambuf_iterator<char>(std::cin), {}), "standard input");
        for (const LapTrace::Step& step : LapTrace::Drive(DataReader(lap, "standard input"))) {
            std::cout << LapTrace::Line(step) << '\n';
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lap_trace: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
