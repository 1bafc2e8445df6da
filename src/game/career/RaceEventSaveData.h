#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogues/BoostData.h"
#include "race/drivers/RaceEventEntry.h"

class RaceEventData;

/// The progress of the event that the player is running, and the rules that turn a stage's times into standings and
/// eliminations. Every change is written to the event's save file.
class RaceEventSaveData {
public:
    static constexpr int k_eventEntrySize = 12;
    /// Checks in a row. An entry's inDropZone remembers the one before.
    static constexpr int k_numTimesInDropZoneForElimination = 2;

    /// The lowest and the highest prize.
    using CoinRange = std::array<int, 2>;
    using BoostValues = std::map<BoostType, float>;

    /// The name must be a constant; see SaveFile.
    explicit RaceEventSaveData(std::string_view a_saveDataFilePath) : m_saveDataFilePath(a_saveDataFilePath) {}
    RaceEventSaveData(RaceEventSaveData&&) = default;
    RaceEventSaveData& operator=(RaceEventSaveData&&) = default;

    /// Nothing when the file is missing or unreadable. The record saves under this name, whatever the file says.
    static std::optional<RaceEventSaveData> Load(std::string_view a_saveDataFilePath);
    void Save() const;

    void StartRaceEvent(const RaceEventData& a_raceEventData, std::vector<int> a_raceTrackOrder,
                        std::vector<int> a_aiDifficulties, std::vector<CoinRange> a_coinRewards,
                        float a_secondsQuitPenalty);
    /// Does not save.
    void SetNextOpponent(int a_stageIndex);
    void NextRaceInEvent(int a_stageIndex);
    /// Counts a start from the stage's intro; each after the first costs the penalty.
    void StartRaceStage();
    /// Records the current stage, with the other drivers' times from the finished track simulation.
    void RaceFinished(float a_playerTime, float a_opponentTime);
    /// The same with those times given, in leaderboard order.
    void RaceFinished(float a_playerTime, float a_opponentTime, std::span<const float> a_simulatedTimes);
    void AddEventBoost(const BoostData& a_boostData);
    void AddEventCoins(int a_coinsAwarded);
    void SetRemainingRewindPips(int a_numRewindPips);

    const RaceEventEntry* Player() const { return m_playerEntry.get(); }
    /// Null when the stage has no opponent.
    const RaceEventEntry* CurrentOpponent() const { return m_currentOpponentEntry.get(); }
    std::string CurrentOpponentName() const { return m_currentOpponentEntry ? m_currentOpponentEntry->name : ""; }
    int CurrentPlayerEventPosition() const { return m_playerEntry ? m_playerEntry->position : -1; }
    /// Positive when the player moved up.
    int PlayersLastLeaderboardPosChange() const;
    int NumDriversEliminatedTotal() const { return m_numDriversEliminatedTotal; }
    int NumDriversEliminatedLastRound() const { return m_numDriversEliminatedLastRound; }
    float TotalCoinsAwarded() const { return m_totalCoinsAwarded; }
    int RewindPipsRemaining() const { return m_rewindPipsRemaining; }
    int StartingEventRewindPips() const { return m_startingEventRewindPips; }
    float RewindPipsPercentageRemaining() const;
    /// Fractions, but whole units for Wipers; absent until a boost is taken.
    const std::optional<BoostValues>& Boosts() const { return m_boosts; }
    /// 0 when none of that type has been taken.
    float BoostValue(BoostType a_type) const;
    bool ShowRacingLine() const { return m_showRacingLineNumStages > 0; }
    int ShowRacingLineNumStages() const { return m_showRacingLineNumStages; }
    int NumTimesStartedCurrentStage() const { return m_numTimesStartedCurrentStage; }
    /// The seconds added to the player's total at the last recorded stage.
    float CurrentPenaltyTime() const { return m_currentPenaltyTime; }
    bool HasBoostBeenAppliedAtStage(int a_stageNumber) const { return a_stageNumber == m_boostAppliedStageNumber; }
    /// The boost taken before the stage that was just recorded, or null.
    const BoostData* GetBoostAppliedCurrentStage() const;

    RaceEventEntries RaceEventLeaderboardList;  ///< by position; before the first stage, by slot with the player last
    RaceEventEntries RaceResultsList;           ///< copies, by the last stage's time
    int NumStagesCompleted = 0;
    GUID RaceEventGUID;
    // One entry for each stage.
    std::vector<int> RaceTrackOrder;  ///< indices into the event's tracks
    std::vector<int> AIDifficulties;
    std::vector<CoinRange> CoinRewards;

private:
    void FillLeaderboard(const RaceEventData& a_event);
    void RecordTimes(float a_playerTime, float a_opponentTime, std::span<const float> a_simulatedTimes);
    void RankStageResults();
    void RankStandings();
    void UpdateDropZone(const RaceEventData& a_event, int a_stageIndex);

    std::string_view m_saveDataFilePath;
    std::shared_ptr<RaceEventEntry> m_playerEntry;           ///< one of the leaderboard's
    std::shared_ptr<RaceEventEntry> m_currentOpponentEntry;  ///< likewise
    int m_numDriversEliminatedTotal = 0;
    int m_numDriversEliminatedLastRound = 0;
    float m_totalCoinsAwarded = 0.0f;
    int m_rewindPipsRemaining = 0;
    int m_startingEventRewindPips = 0;
    std::optional<BoostValues> m_boosts;
    int m_boostAppliedStageNumber = 0;  ///< from 1; 0 for none
    int m_numTimesStartedCurrentStage = 0;
    int m_showRacingLineNumStages = 0;
    float m_secondsQuitPenalty = 0.0f;
    float m_currentPenaltyTime = 0.0f;
    std::optional<BoostData> m_lastBoostApplied;
};
