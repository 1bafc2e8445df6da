#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/guid/SerializedGuidDataCollection.h"
#include "game/catalogues/BoostData.h"
#include "race/drivers/RacerData.h"
#include "race/track/RaceTrackList.h"

/// A career event as it is authored.
class RaceEventData : public IDataWithGUID {
public:
    /// Stages that share a driver level and a prize range. They are raced in random order.
    struct RaceTrackGroup {
        static void Describe(Fields<RaceTrackGroup>& a_fields);
        /// Not negative, in order, and far enough from the limits of an int to draw a prize from.
        static bool IsPrizeRange(int a_min, int a_max) {
            return 0 <= a_min && a_min <= a_max && a_max <= 1'000'000'000;
        }

        std::string DisplayNameString;  ///< a label for whoever edits the event
        int m_aiDifficultyLevel = 0;    ///< from 1
        int m_minCoinReward = 0;
        int m_maxCoinReward = 0;
        std::vector<std::string> m_raceTrackIds;
    };

    static void Describe(Fields<RaceEventData>& a_fields);

    const std::string& Name() const override { return m_name; }
    const GUID& Guid() const override { return m_guid; }
    void SetGuid(GUID a_guid) { m_guid = std::move(a_guid); }
    const std::vector<RaceTrackGroup>& RaceTrackGroups() const { return m_raceTrackGroups; }
    const std::vector<StageBoostData>& Boosts() const { return m_boosts; }
    const std::vector<RacerData>& Opponents() const { return m_opponents; }
    int NumStagesBeforeDropZone() const { return m_numStagesBeforeDropZone; }
    int NumDriversInDropZone() const { return m_numDriversInDropZone; }
    bool OpponentsCanBeEliminated() const { return m_opponentsCanBeEliminated; }
    bool FillOtherOpponentSlots() const { return m_fillOtherOpponentSlots; }
    int StartingNumRewindPips() const { return m_startingNumRewindPips; }

    int NumStages() const;
    /// The index runs through the groups' tracks one group after another; null beyond them.
    const std::string* GetTrackIdAtIndex(int a_index) const;
    /// That track in the game's track list.
    std::optional<TrackReference> GetRaceTrackAtIndex(int a_index) const;
    /// Stage numbers count from 1. Each call draws the Random offers anew.
    std::optional<StageBoostData> GetBoostDataForStage(int a_stageNumber) const;

private:
    std::string m_name;
    GUID m_guid;
    int m_numStagesBeforeDropZone = 2;
    int m_numDriversInDropZone = 2;
    bool m_opponentsCanBeEliminated = false;
    bool m_fillOtherOpponentSlots = true;
    int m_startingNumRewindPips = 3;  ///< for the whole event
    std::vector<RaceTrackGroup> m_raceTrackGroups;
    std::vector<RacerData> m_opponents;
    std::vector<StageBoostData> m_boosts;
};

/// The events of one difficulty, in the order they are unlocked.
class RaceEventDataList : public SerializedGuidDataCollection<RaceEventData> {
public:
    static void Describe(Fields<RaceEventDataList>& a_fields);

    std::span<const RaceEventData> AllDatas() const override { return m_raceEventDataList; }

private:
    std::vector<RaceEventData> m_raceEventDataList;
};
