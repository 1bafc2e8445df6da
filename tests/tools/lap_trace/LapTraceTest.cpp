/*
 * Drives each lap description in a folder and compares the steps with a text file of expected
 * values beside it, then checks that incomplete input is refused.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "lap_trace/tracing/LapTrace.h"

namespace {

constexpr float k_metres = 0.05f;
constexpr float k_metresPerSecond = 0.02f;

// A file that cannot be opened gives empty text. For the expected values that means no lines,
// which fails the count at the end of a lap that has steps.
std::string ReadText(const std::filesystem::path& a_file) {
    std::ifstream file(a_file);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Each lap in the folder comes with every step of it worked out separately, in double precision.
TEST(LapTrace, FollowsLapsWorkedOutElsewhere) {
    int laps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LAPS_FOLDER)) {
        const std::filesystem::path lapFile = entry.path();
        if (lapFile.extension() != ".json") continue;
        ++laps;
        const std::string name = lapFile.stem().string();
        const Json lap = Json::Parse(ReadText(lapFile), name);
        const std::vector<LapTrace::Step> driven = LapTrace::Drive(DataReader(lap, name));

        std::istringstream expected(ReadText(lapFile.parent_path() / (name + ".expected.txt")));
        int lineNumber = 0;
        // Stops at the first failing step, since an error carries on into those after it and would
        // flood the report.
        for (std::string line; std::getline(expected, line) && !HasFailure();) {
            const LapTrace::Step want = LapTrace::Parse(line, ++lineNumber);
            ASSERT_LE(lineNumber, std::ssize(driven)) << name << ": the lap finished early";
            const LapTrace::Step& got = driven[lineNumber - 1];
            EXPECT_LE(glm::distance(got.position, want.position), k_metres)
                << name << " step " << lineNumber << ": " << LapTrace::Line(got);
            EXPECT_NEAR(got.speed, want.speed, k_metresPerSecond)
                << name << " step " << lineNumber << ": " << LapTrace::Line(got);
        }
        // Catches the opposite case, a car that is still driving after the expected lap has ended.
        EXPECT_EQ(std::ssize(driven), lineNumber) << name << ": the lap should finish on its last line";
    }
    // A folder without laps would otherwise pass.
    EXPECT_GT(laps, 0);
}

TEST(LapTrace, RefusesADescriptionWithoutATrack) {
    const Json lap = Json::Parse(R"({"throttle": [[10, true]]})", "lap");
    EXPECT_THROW(LapTrace::Drive(DataReader(lap, "lap")), DataError);
    // Three numbers are too few for a step.
    EXPECT_THROW(LapTrace::Parse("1 2 3", 7), DataError);
}

}  // namespace
