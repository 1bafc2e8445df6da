/*
 * Checks authored events after reading and answers questions about their stages. Each track id in
 * the groups is one stage, and the groups are treated as one long sequence, which NumStages counts
 * and GetTrackIdAtIndex walks. Track indices start at 0, while the stage numbers used for boosts
 * start at 1.
 */
#include "game/catalogues/RaceEventData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/Game.h"

void RaceEventData::RaceTrackGroup::Describe(Fields<RaceTrackGroup>& a_fields) {
    a_fields.FIELD(DisplayNameString).FIELD(m_aiDifficultyLevel).FIELD(m_minCoinReward).FIELD(m_maxCoinReward);
    a_fields.FIELD(m_raceTrackIds).AfterRead([](const RaceTrackGroup& a_group) {
        if (!IsPrizeRange(a_group.m_minCoinReward, a_group.m_maxCoinReward)) throw DataError("the prizes are no range");
    });
}

void RaceEventData::Describe(Fields<RaceEventData>& a_fields) {
    a_fields.FIELD(m_name).FIELD(m_guid).FIELD(m_numStagesBeforeDropZone).FIELD(m_numDriversInDropZone);
    a_fields.FIELD(m_opponentsCanBeEliminated).FIELD(m_fillOtherOpponentSlots).FIELD(m_startingNumRewindPips);
    a_fields.FIELD(m_raceTrackGroups).FIELD(m_opponents).FIELD(m_boosts).AfterRead([](const RaceEventData& a_event) {
        // A group without tracks is accepted as long as another group has one.
        if (a_event.NumStages() == 0) throw DataError(Format("the event \"{0}\" has no stage", a_event.m_name));
    });
}

int RaceEventData::NumStages() const {
    std::size_t count = 0;
    for (const RaceTrackGroup& group : m_raceTrackGroups) count += group.m_raceTrackIds.size();
    return static_cast<int>(count);
}

const std::string* RaceEventData::GetTrackIdAtIndex(int a_index) const {
    for (const RaceTrackGroup& group : m_raceTrackGroups) {
        const int count = static_cast<int>(group.m_raceTrackIds.size());
        // With groups of 3 and 2 tracks, index 4 skips the first group, becomes 1 and gives the
        // second group's second track. A negative index ends here at the first group.
        if (a_index < count) return a_index < 0 ? nullptr : &group.m_raceTrackIds[a_index];
        a_index -= count;
    }
    return nullptr;
}

std::optional<TrackReference> RaceEventData::GetRaceTrackAtIndex(int a_index) const {
    const std::string* id = GetTrackIdAtIndex(a_index);
    return id ? Game::Current().GetRaceTrackList().GetTrackReference(*id) : std::nullopt;
}

// Uses the first entry with this stage number, and gives nothing if there is none. Keep the result
// if the same offers are needed again.
std::optional<StageBoostData> RaceEventData::GetBoostDataForStage(int a_stageNumber) const {
    const auto offers = std::ranges::find(m_boosts, a_stageNumber, &StageBoostData::StageNumber);
    return offers == m_boosts.end() ? std::nullopt : std::optional(offers->Draw());
}

void RaceEventDataList::Describe(Fields<RaceEventDataList>& a_fields) {
    a_fields.Base<SerializedGuidDataCollection>().FIELD(m_raceEventDataList);
}
