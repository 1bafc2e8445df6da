#pragma once

#include <string>
#include <vector>

#include "engine/core/data/DataReader.h"
#include "engine/core/math/Math.h"

/// One lap, driven from a description: {"config": handling, "stats": base stats, "track": a RaceTrack,
/// "throttle": [[steps, held], ...]}. The first two may be left out for the defaults.
class LapTrace {
public:
    /// What is printed after each step.
    struct Step {
        Vec3 position;
        float speed = 0.0f;
        float drift = 0.0f;
        float penaltyTimer = 0.0f;
        int segmentIndex = 0;
        float risk = 0.0f;
    };

    /// Drives until the throttle runs out or the step that finishes. Throws DataError for a bad description.
    static std::vector<Step> Drive(const DataReader& a_lap);
    /// "x y z speed drift penaltyTimer segmentIndex risk"
    static std::string Line(const Step& a_step);
    /// The inverse of Line. Throws DataError, naming the line, when it is not one.
    static Step Parse(const std::string& a_line, int a_lineNumber);
};
