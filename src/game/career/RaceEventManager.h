#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/career/RaceEventSaveData.h"
#include "game/catalogues/OpponentNameList.h"
#include "game/catalogues/RaceEventData.h"
#include "race/session/RaceManager.h"

/// Runs the career's events: lays out the stages, starts each race, pays its prize and keeps the player's bests.
class RaceEventManager : public Component {
public:
    static constexpr std::string_view k_eventInProgressPrefsKey = "EventInProgress";
    static constexpr std::string_view k_highestStageInEventPrefsKey = "HighestStageInEvent_";
    static constexpr std::string_view k_bestFinishInEventPrefsKey = "BestFinishInEvent_";
    static constexpr std::string_view k_saveDataFilePath = "/raceEventSaveData.dat";

    struct Bests {
        int stage = 0;   ///< the most stages completed in one run
        int finish = 0;  ///< the best final position; 0 for none
    };

    static void Describe(Fields<RaceEventManager>& a_fields);

    /// The record of the current or last event; null until one is started or loaded.
    static RaceEventSaveData* GetRaceEventSaveData();
    /// Whether there is a record afterwards.
    static bool LoadRaceEventDataFile();
    static void DestroyRaceEventDataFile();
    static bool IsRaceEventInProgress();
    static int GetBestStageInEvent(const RaceEventData& a_event);
    static int GetBestFinishInEvent(const RaceEventData& a_event);

    /// The event must be one of the game's catalogues. One that is under way is abandoned without its bests.
    void StartRaceEvent(const RaceEventData* a_raceEventData);
    /// Sets up the next stage, or opens the event-ended screen.
    void NextRaceInEvent();
    /// Resumes an interrupted event from its record.
    void ContinueRaceEvent();
    /// The record calls this after the last stage or the player's elimination. The bests are stored at once.
    void OnEventOver();
    static void RaceEventFinished();
    void EndRaceEvent();
    /// As EndRaceEvent, without the bests.
    void ClearRaceEventData();
    void CheckPersonalBestsInCurrentEvent();

    /// Null when no event is being run.
    const RaceEventData* GetRaceEventData() const { return m_raceEventData; }
    /// Whether the race that was last set up is a stage of that event, and not practice.
    bool IsRacingStage() const;
    /// From 0; -1 before the first stage.
    int RaceEventStageIndex() const { return m_raceEventStageIndex; }
    /// The computer drivers' level in this stage.
    int RaceDifficulty() const;
    int StagesUntilDropzone() const;
    int GetBestStageInCurrentEvent() const;
    int GetBestFinishInCurrentEvent() const;
    /// An event's bests, leaving out a run that is over but has not been ended yet.
    Bests GetBestsBeforeThisRun(const RaceEventData& a_event) const;
    /// A random prize from the upper or the lower half of the stage's range.
    int GetCoinsRewardCurrentStage(bool a_wonRace) const;
    std::vector<std::string> GetRandomOpponentNames(int a_numOfNames) const;
    /// 1 plus the boosts of that type; 1 outside the event's stages.
    float GetBoostFactor(BoostType a_type) const;
    /// As the player sees it: a percentage, wiper units, racing-line stages or rewind pips.
    static int GetCurrentBoostAmount(BoostType a_type);
    static float GetPenaltyTimeForQuittingMidRace();

private:
    void SetDataFromRaceTrackGroups();
    void SetUpStage();
    void OnStageRaced(const RaceManager::RaceResultData& a_result);
    bool IsStageInTables() const;

    Asset<OpponentNameList> m_opponentNameList;
    float m_secondsQuitPenalty = 5.0f;  ///< for each extra start of a stage

    const RaceEventData* m_raceEventData = nullptr;
    int m_raceEventStageIndex = -1;
    std::vector<int> m_raceTrackOrder;
    std::vector<int> m_aiDifficulties;
    std::vector<RaceEventSaveData::CoinRange> m_coinRewards;
    std::optional<Bests> m_bestsBeforeThisRun;
    RaceManager::ResultCallback m_onStageRaced{this, &RaceEventManager::OnStageRaced};
};
