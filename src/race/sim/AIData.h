#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data/Fields.h"
#include "race/drivers/DrivingStyle.h"

/// How the drivers of one style judge risk, and how quickly they react.
struct AIStats {
    /// The least and the most seconds.
    using ReactionBand = std::array<float, 2>;

    static void Describe(Fields<AIStats>& a_fields);

    /// The range is cut into one band for each level; level 1 gets the slowest.
    ReactionBand GetBrakingReactionTimes(int a_level, int a_numberOfLevels) const;
    ReactionBand GetAcceleratingReactionTimes(int a_level, int a_numberOfLevels) const;

    std::string DrivingStyleString;  ///< a note for the designer
    DrivingStyle m_drivingStyle{};
    float m_brakingRiskFactor = 0.0f;  ///< the driver lifts above this risk
    float m_minBrakingReactionTime = 0.0f;
    float m_maxBrakingReactionTime = 0.0f;
    float m_minAccelerateReactionTime = 0.0f;
    float m_maxAccelerateReactionTime = 0.0f;
    std::string LevelInfoString;  ///< a note for the designer
};

class AIData {
public:
    static void Describe(Fields<AIData>& a_fields);

    std::span<const AIStats> AllStats() const { return m_aiStats; }
    int NumAiDifficultyLevels() const { return m_numAiDifficultyLevels; }
    const AIStats* GetAIStats(DrivingStyle a_drivingStyle) const;

private:
    int m_numAiDifficultyLevels = 5;
    std::vector<AIStats> m_aiStats;
};
