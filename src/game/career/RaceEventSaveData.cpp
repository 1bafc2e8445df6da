/*
 * Keeps the state of one running event and applies the rules to it. A stage goes through the
 * choice of an opponent, a counted start and RaceFinished, which adds the times, ranks the stage
 * and the event, and then eliminates drivers. The player and the opponent are pointers to entries
 * that are also on the leaderboard, so a change made through one shows through the other. The drop
 * zone and the choice of opponent work from positions, so ranking has to come first.
 */
#include "game/career/RaceEventSaveData.h"

#include <algorithm>
#include <utility>

#include "engine/core/math/Random.h"
#include "game/Arithmetic.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "race/session/TrackSimulation.h"

namespace {

constexpr const char* k_playerName = "YOU";
/// An eliminated driver's total, for each driver who was still in the event: the earlier out, the lower placed.
constexpr float k_eliminationSecondsPerDriver = 100.0f;
// Lets the sorts hand their comparators plain entry pointers although the lists hold shared ones.
constexpr auto k_entryOf = &RaceEventEntries::value_type::get;

RaceEventEntry DefinedOpponent(const std::string& a_name, const RacerData& a_racer, const CarDataList& a_cars) {
    return {.name = a_name,
            .carGuid = a_cars.GetCarGuidByName(a_racer.CarName()),
            .racerData = std::make_shared<RacerData>(a_racer)};
}

RaceEventEntry RandomOpponent(const std::string& a_name, const CarDataList& a_cars) {
    const auto styles = EnumValues<DrivingStyle>();
    // The size itself is no valid index, so this relies on Range leaving out its upper bound.
    const DrivingStyle style = styles[Random::Shared().Range(0, static_cast<int>(styles.size()))];
    return {.name = a_name,
            .carGuid = a_cars.GetRandomCarGuid(),
            .racerData = std::make_shared<RacerData>(RacerData{.m_drivingStyle = style})};
}

}  // namespace

// Starts from an empty record that keeps just the file name, so no standings, boosts or counters
// of an earlier event survive. The save waits until the leaderboard is complete.
void RaceEventSaveData::StartRaceEvent(const RaceEventData& a_raceEventData, std::vector<int> a_raceTrackOrder,
                                       std::vector<int> a_aiDifficulties, std::vector<CoinRange> a_coinRewards,
                                       float a_secondsQuitPenalty) {
    *this = RaceEventSaveData(m_saveDataFilePath);
    RaceEventGUID = a_raceEventData.Guid();
    RaceTrackOrder = std::move(a_raceTrackOrder);
    AIDifficulties = std::move(a_aiDifficulties);
    CoinRewards = std::move(a_coinRewards);
    m_secondsQuitPenalty = a_secondsQuitPenalty;
    m_startingEventRewindPips = m_rewindPipsRemaining = a_raceEventData.StartingNumRewindPips();
    FillLeaderboard(a_raceEventData);
    Save();
}

void RaceEventSaveData::FillLeaderboard(const RaceEventData& a_event) {
    const Game& game = Game::Current();
    const std::vector<RacerData>& defined = a_event.Opponents();
    // With 4 defined opponents and no filling, the leaderboard gets those 4 and the player.
    // Otherwise random drivers take the remaining slots, up to the 11 names asked for.
    const bool fillsSlots = a_event.FillOtherOpponentSlots() || defined.empty();
    const auto names = game.GetRaceEventManager().GetRandomOpponentNames(k_eventEntrySize - 1);

    for (std::size_t slot = 0; slot < names.size() && (fillsSlots || slot < defined.size()); ++slot) {
        RaceEventLeaderboardList.push_back(std::make_shared<RaceEventEntry>(
            slot < defined.size() ? DefinedOpponent(names[slot], defined[slot], game.GetCarDataList())
                                  : RandomOpponent(names[slot], game.GetCarDataList())));
    }
    // The last slot matters: the first stage draws its opponent from the slots before it, and Load
    // refuses an unranked record with the player elsewhere.
    m_playerEntry = std::make_shared<RaceEventEntry>(RaceEventEntry{.name = k_playerName, .isPlayer = true});
    RaceEventLeaderboardList.push_back(m_playerEntry);
}

void RaceEventSaveData::SetNextOpponent(int a_stageIndex) {
    const RaceEventEntries& drivers = RaceEventLeaderboardList;
    const int numOpponents = static_cast<int>(drivers.size()) - 1;
    const int position = CurrentPlayerEventPosition();
    m_currentOpponentEntry = nullptr;
    if (numOpponents < 1) return;

    if (a_stageIndex == 0) {
        m_currentOpponentEntry = drivers[Random::Shared().Range(0, numOpponents)];
    } else if (position == 1) {
        m_currentOpponentEntry = drivers[1];
    } else {
        // The index is the position minus 1, so from fourth place the search starts at index 2 and
        // goes up to the leader. Drivers eliminated since the last ranking still stand among the
        // others and are skipped. If nobody is left ahead, the stage has no opponent.
        for (int ahead = position - 2; ahead >= 0 && !m_currentOpponentEntry; --ahead) {
            if (!drivers[ahead]->isEliminated) m_currentOpponentEntry = drivers[ahead];
        }
    }
}

void RaceEventSaveData::NextRaceInEvent(int a_stageIndex) {
    SetNextOpponent(a_stageIndex);
    Save();
}

// Saved before the race is run, so the start still counts when the game is closed in the middle of
// it.
void RaceEventSaveData::StartRaceStage() {
    m_numTimesStartedCurrentStage = SaturatingAdd(m_numTimesStartedCurrentStage, 1);
    Save();
}

void RaceEventSaveData::RaceFinished(float a_playerTime, float a_opponentTime) {
    RaceFinished(a_playerTime, a_opponentTime, Game::Current().GetTrackSimulation().RaceTimes());
}

// The order matters. The stage ranking copies the entries once their times are in, the drop zone
// needs the new positions, and the end of the event depends on the eliminations. The count of
// starts is cleared after RecordTimes has turned it into the penalty. Without an event nothing is
// recorded or saved.
void RaceEventSaveData::RaceFinished(float a_playerTime, float a_opponentTime,
                                     std::span<const float> a_simulatedTimes) {
    RaceEventManager& manager = Game::Current().GetRaceEventManager();
    const RaceEventData* event = manager.GetRaceEventData();
    if (!event) return Log::Error("RaceEventSaveData: RaceFinished() - no event is being run!");

    RecordTimes(a_playerTime, a_opponentTime, a_simulatedTimes);
    RankStageResults();
    RankStandings();
    UpdateDropZone(*event, manager.RaceEventStageIndex());
    m_showRacingLineNumStages = std::max(1, m_showRacingLineNumStages) - 1;
    ++NumStagesCompleted;
    if (NumStagesCompleted >= event->NumStages() || m_playerEntry->isEliminated) manager.OnEventOver();
    m_numTimesStartedCurrentStage = 0;
    Save();
}

void RaceEventSaveData::RecordTimes(float a_playerTime, float a_opponentTime, std::span<const float> a_simulatedTimes) {
    // A stage without an opponent counts no start at all.
    const int extraStarts = std::max(1, m_numTimesStartedCurrentStage) - 1;
    // Three starts at 5 seconds each leave 2 extra ones, so 10 seconds. The penalty goes into the
    // total alone; the stage's own time stays as driven.
    m_currentPenaltyTime = std::max(0.0f, m_secondsQuitPenalty * static_cast<float>(extraStarts));

    for (std::size_t i = 0; i < RaceEventLeaderboardList.size(); ++i) {
        RaceEventEntry& driver = *RaceEventLeaderboardList[i];
        const float simulated = i < a_simulatedTimes.size() ? a_simulatedTimes[i] : 0.0f;
        const bool isPlayer = &driver == Player();
        driver.lastRaceTime = isPlayer ? a_playerTime : &driver == CurrentOpponent() ? a_opponentTime : simulated;
        driver.totalTime += (isPlayer ? m_currentPenaltyTime : 0.0f) + driver.lastRaceTime;
    }
}

void RaceEventSaveData::RankStageResults() {
    RaceResultsList.clear();
    for (const auto& driver : RaceEventLeaderboardList) {
        // Copies, because the stage's position and split must not overwrite those in the entries
        // of the standings.
        RaceResultsList.push_back(std::make_shared<RaceEventEntry>(*driver));
    }
    std::ranges::stable_sort(RaceResultsList, RaceEventEntry::SortByRaceTime(), k_entryOf);

    // Those who did not race come first, at position 0.
    int position = 0;
    float winningTime = 0.0f;
    for (const auto& result : RaceResultsList) {
        // Times of 0, 0, 61.5 and 63 give positions 0, 0, 1 and 2, and the last driver a split of
        // 1.5.
        if (result->lastRaceTime != 0.0f) ++position;
        result->position = position;
        if (position == 1) winningTime = result->lastRaceTime;
        if (position > 1) result->splitTime = result->lastRaceTime - winningTime;
    }
}

void RaceEventSaveData::RankStandings() {
    std::ranges::stable_sort(RaceEventLeaderboardList, RaceEventEntry::SortByTotalTime(), k_entryOf);
    // In a long event a live total can pass an elimination total.
    std::ranges::stable_partition(RaceEventLeaderboardList,
                                  [](const auto& a_driver) { return !a_driver->isEliminated; });

    // The old position moves to prevPosition as the new one is stored. Eliminated drivers are at
    // the back by now, so those still in hold positions 1 up to their number, as UpdateDropZone
    // expects.
    int position = 0;
    for (const auto& driver : RaceEventLeaderboardList)
        driver->prevPosition = std::exchange(driver->position, ++position);
}

void RaceEventSaveData::UpdateDropZone(const RaceEventData& a_event, int a_stageIndex) {
    m_numDriversEliminatedLastRound = 0;
    if (a_stageIndex < a_event.NumStagesBeforeDropZone()) return;

    const int remaining = static_cast<int>(RaceEventLeaderboardList.size()) - m_numDriversEliminatedTotal;
    for (const auto& driver : RaceEventLeaderboardList) {
        if (driver->isEliminated) continue;
        // With 12 drivers left and a zone of 2, positions 11 and 12 are inside. A check that finds
        // the driver outside clears the flag, so the count starts again.
        const bool inZone = driver->position > remaining - a_event.NumDriversInDropZone();
        const bool wasInZone = std::exchange(driver->inDropZone, inZone);
        if (inZone && wasInZone && (driver->isPlayer || a_event.OpponentsCanBeEliminated())) {
            driver->isEliminated = true;
            // Going out with 12 left gives 1200 seconds, with 10 left 1000, so the earlier one
            // sorts lower. Drivers who go in the same round get equal totals.
            driver->totalTime = static_cast<float>(remaining) * k_eliminationSecondsPerDriver;
            ++m_numDriversEliminatedLastRound;
        }
    }
    m_numDriversEliminatedTotal += m_numDriversEliminatedLastRound;
}

void RaceEventSaveData::AddEventBoost(const BoostData& a_boostData) {
    m_lastBoostApplied = a_boostData;
    BoostValues& boosts = m_boosts ? *m_boosts : m_boosts.emplace();
    const int amount = a_boostData.BoostAmount();
    switch (const BoostType type = a_boostData.GetBoostType()) {
        case BoostType::RacingLine: m_showRacingLineNumStages = SaturatingAdd(m_showRacingLineNumStages, amount); break;
        case BoostType::Rewind: m_rewindPipsRemaining = m_startingEventRewindPips; break;
        case BoostType::Wipers: boosts[type] += static_cast<float>(amount); break;
        // The amount is a percentage: 15 is stored as 0.15.
        default: boosts[type] += static_cast<float>(amount) / 100.0f;
    }
    // After 3 stages this is 4, the stage still to be run. GetBoostAppliedCurrentStage matches it
    // once that stage has been counted.
    m_boostAppliedStageNumber = NumStagesCompleted + 1;
    Save();
}

void RaceEventSaveData::AddEventCoins(int a_coinsAwarded) {
    m_totalCoinsAwarded += static_cast<float>(a_coinsAwarded);
    Save();
}

void RaceEventSaveData::SetRemainingRewindPips(int a_numRewindPips) {
    m_rewindPipsRemaining = a_numRewindPips;
    Save();
}

// After the first stage the previous position is not a rank yet, so there is no change to report.
// Moving from 7 to 4 gives 3.
int RaceEventSaveData::PlayersLastLeaderboardPosChange() const {
    return m_playerEntry && NumStagesCompleted > 1 ? m_playerEntry->prevPosition - m_playerEntry->position : 0;
}

float RaceEventSaveData::RewindPipsPercentageRemaining() const {
    if (m_startingEventRewindPips == 0) return 0.0f;
    return static_cast<float>(m_rewindPipsRemaining) / static_cast<float>(m_startingEventRewindPips) * 100.0f;
}

float RaceEventSaveData::BoostValue(BoostType a_type) const {
    return m_boosts && m_boosts->contains(a_type) ? m_boosts->at(a_type) : 0.0f;
}

// The pointer leads into this record, and the next boost or event overwrites what it refers to.
const BoostData* RaceEventSaveData::GetBoostAppliedCurrentStage() const {
    return m_lastBoostApplied && m_boostAppliedStageNumber == NumStagesCompleted ? &*m_lastBoostApplied : nullptr;
}
