/*
 * Runs the car simulation over a scripted throttle and converts its steps to and from text. Drive
 * sets up the car from the description and records a Step after each update; Line and Parse must
 * keep the same eight fields in the same order.
 */
#include "lap_trace/tracing/LapTrace.h"

#include <limits>
#include <memory>
#include <sstream>

#include "engine/core/time/Clock.h"
#include "race/sim/RaceCarSim.h"
#include "race/track/RaceTrack.h"

std::vector<LapTrace::Step> LapTrace::Drive(const DataReader& a_lap) {
    const auto config = std::make_shared<BaseCarConfigData>();
    CarBaseStats stats;
    RaceTrack track;
    if (const auto given = a_lap.Find("config")) given->ReadInto(*config);
    if (const auto given = a_lap.Find("stats")) given->ReadInto(stats);
    a_lap.Member("track").ReadInto(track);

    RaceCarSim sim;
    sim.SetupCarSim(stats, track.StartCarPosition(), track.StartCarRotation(), config, {});
    // The loop reads every step through this reference, so it relies on CurrentCarState() giving
    // access to the live state and not a copy.
    const CarStateData& state = sim.CurrentCarState();
    std::vector<Step> steps;
    for (const DataReader& run : a_lap.Member("throttle").Items()) {
        const auto stepsAndHeld = run.Items(2, 2);
        const bool held = stepsAndHeld[1].Bool();
        // [[3, true], [2, false]] makes five steps, the first three with the throttle held; a
        // count of 0 adds none.
        for (auto count = stepsAndHeld[0].Integer(0, std::numeric_limits<int>::max()); count > 0; --count) {
            sim.UpdateFullCarSim(Clock::k_fixedDeltaTime, track, held, {});
            steps.push_back({state.physicsPosition, state.speed, state.drift, state.penaltyTimer,
                             state.currentSegmentIndex, sim.GetSpinOutRiskScore()});
            // Checked after recording, so the finishing step is the last one in the trace.
            if (state.finishedRace) return steps;
        }
    }
    return steps;
}

std::string LapTrace::Line(const Step& a_step) {
    // Parse gets back only what the digits keep: a speed of 12.34567 returns as 12.3457, and the
    // risk has a single decimal.
    const Vec3 position = a_step.position;
    return Format("{0:F4} {1:F4} {2:F4} {3:F4} {4:F4} {5:F4} {6} {7:F1}", position.x, position.y, position.z,
                  a_step.speed, a_step.drift, a_step.penaltyTimer, a_step.segmentIndex, a_step.risk);
}

LapTrace::Step LapTrace::Parse(const std::string& a_line, int a_lineNumber) {
    std::istringstream numbers(a_line);
    numbers.imbue(std::locale::classic());
    Step step;
    numbers >> step.position.x >> step.position.y >> step.position.z >> step.speed >> step.drift >> step.penaltyTimer >>
        step.segmentIndex >> step.risk;
    // Fewer than eight numbers fail the first test. Skipping white space must then reach the end,
    // so trailing blanks pass but a ninth word does not.
    if (!numbers || !(numbers >> std::ws).eof()) {
        throw DataError(Format("line {0} is not \"x y z speed drift penaltyTimer segmentIndex risk\"", a_lineNumber));
    }
    return step;
}
