/*
 * Holds what the AI drivers' data say about each style and turns a difficulty level into a range
 * of reaction times. Braking and accelerating share one calculation and differ only in their
 * limits.
 */
#include "race/sim/AIData.h"

#include <algorithm>

namespace {

// With 0.2 to 1.2 s and 5 levels, each band is 0.2 s wide: level 1 gets 1.0 to 1.2 and level 5
// gets 0.2 to 0.4. Levels outside 1 to 5 take the nearest band.
AIStats::ReactionBand BandOfLevel(float a_min, float a_max, int a_level, int a_numberOfLevels) {
    const float width = (a_max - a_min) / static_cast<float>(a_numberOfLevels);
    const float slowest = a_max - width * static_cast<float>(Clamp(a_level, 1, a_numberOfLevels) - 1);
    return {std::max(0.0f, slowest - width), slowest};
}

}  // namespace

void AIStats::Describe(Fields<AIStats>& a_fields) {
    a_fields.FIELD(DrivingStyleString).FIELD(m_drivingStyle).FIELD(m_brakingRiskFactor);
    a_fields.FIELD(m_minBrakingReactionTime).FIELD(m_maxBrakingReactionTime);
    a_fields.FIELD(m_minAccelerateReactionTime).FIELD(m_maxAccelerateReactionTime).FIELD(LevelInfoString);
}

AIStats::ReactionBand AIStats::GetBrakingReactionTimes(int a_level, int a_numberOfLevels) const {
    return BandOfLevel(m_minBrakingReactionTime, m_maxBrakingReactionTime, a_level, a_numberOfLevels);
}

AIStats::ReactionBand AIStats::GetAcceleratingReactionTimes(int a_level, int a_numberOfLevels) const {
    return BandOfLevel(m_minAccelerateReactionTime, m_maxAccelerateReactionTime, a_level, a_numberOfLevels);
}

void AIData::Describe(Fields<AIData>& a_fields) {
    a_fields.FIELD(m_numAiDifficultyLevels).FIELD(m_aiStats).AfterRead([](const AIData& a_data) {
        // BandOfLevel divides by this number.
        if (a_data.m_numAiDifficultyLevels < 1) throw DataError("there must be at least one difficulty level");
    });
}

// The first entry of a style wins; null if there is none. The pointer leads into m_aiStats and
// lives no longer than its element.
const AIStats* AIData::GetAIStats(DrivingStyle a_drivingStyle) const {
    const auto stats = std::ranges::find(m_aiStats, a_drivingStyle, &AIStats::m_drivingStyle);
    return stats == m_aiStats.end() ? nullptr : &*stats;
}
