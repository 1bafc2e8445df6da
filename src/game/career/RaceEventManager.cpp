/*
 * Runs a race event stage by stage. Starting deals the track order, difficulties and rewards and
 * puts them in a saved record; continuing takes them back from that record. Both then go through
 * NextRaceInEvent, which sets up the next race or opens the end screen. The record is shared
 * through World, so the static methods reach it without a manager, while the prefs hold the
 * in-progress flag and the personal bests, which outlive the record.
 */
#include "game/career/RaceEventManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Random.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Arithmetic.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "game/analytics/Analytics.h"
#include "game/career/CurrencyManager.h"
#include "game/career/StagePayload.h"
#include "ui/screens/KelvoScreenManager.h"

REGISTER_TYPE(RaceEventManager);

namespace {

std::optional<RaceEventSaveData>& Record() {
    return World::Service<std::optional<RaceEventSaveData>>();
}

// The event's Guid is part of the key, so each event has its own bests.
std::string EventKey(std::string_view a_prefix, const RaceEventData& a_event) {
    return std::string(a_prefix) + a_event.Guid().ToString();
}

void OpenScreen(ScreenNames a_screen, const Boxed& a_payload = {}) {
    if (auto* screens = KelvoScreenManager::Instance()) screens->OpenScreen(a_screen, a_payload);
}

/// Null when the difficulty has been switched, or the catalogues have changed, since the record was made.
const RaceEventData* FindEventOf(const RaceEventSaveData& a_record) {
    const Game& game = Game::Current();
    const RaceEventData* event = game.GetRaceEventDataList().GetEntryByGuid(a_record.RaceEventGUID);
    // The player's entry is exempt: only the opponents' cars are looked up in the car list.
    const bool carsExist = std::ranges::all_of(a_record.RaceEventLeaderboardList, [&](const auto& a_driver) {
        return a_driver->isPlayer || game.GetCarDataList().HasEntryForGuid(a_driver->carGuid);
    });
    // The stage counts must agree, because the recorded order holds indices into the event's
    // tracks.
    return event && carsExist && event->NumStages() == std::ssize(a_record.RaceTrackOrder) ? event : nullptr;
}

}  // namespace

void RaceEventManager::Describe(Fields<RaceEventManager>& a_fields) {
    a_fields.Base<Component>().FIELD(m_opponentNameList).FIELD(m_secondsQuitPenalty);
    a_fields.AfterRead([](const RaceEventManager& a_manager) {
        // The player fills one entry, and each of the others needs a name of its own.
        constexpr int k_needed = RaceEventSaveData::k_eventEntrySize - 1;
        if (!a_manager.m_opponentNameList || a_manager.m_opponentNameList->NumDistinctNames() < k_needed) {
            throw DataError(Format("m_opponentNameList needs {0} different names", k_needed));
        }
    });
}

RaceEventSaveData* RaceEventManager::GetRaceEventSaveData() {
    auto& record = Record();
    return record ? &*record : nullptr;
}

// A failed load keeps a record that is already in memory, and the result is then still true.
bool RaceEventManager::LoadRaceEventDataFile() {
    if (auto loaded = RaceEventSaveData::Load(k_saveDataFilePath)) Record() = std::move(loaded);
    return Record().has_value();
}

// Removes the file and lowers the flag, but the record in memory stays readable until another
// replaces it.
void RaceEventManager::DestroyRaceEventDataFile() {
    SaveFile::Remove(k_saveDataFilePath);
    RaceEventFinished();
}

bool RaceEventManager::IsRaceEventInProgress() {
    return KelvoPlayerPrefs::GetBool(k_eventInProgressPrefsKey);
}

void RaceEventManager::RaceEventFinished() {
    KelvoPlayerPrefs::SetBool(k_eventInProgressPrefsKey, false);
}

void RaceEventManager::StartRaceEvent(const RaceEventData* a_raceEventData) {
    if (!a_raceEventData) return Log::Error("Game: StartRaceEvent() - raceEventData is NULL!");
    if (IsRaceEventInProgress()) ClearRaceEventData();

    m_raceEventData = a_raceEventData;
    // One before the first stage, because NextRaceInEvent steps forward before it looks.
    m_raceEventStageIndex = -1;
    m_bestsBeforeThisRun.reset();
    SetDataFromRaceTrackGroups();
    Record()
        .emplace(k_saveDataFilePath)
        .StartRaceEvent(*m_raceEventData, m_raceTrackOrder, m_aiDifficulties, m_coinRewards, m_secondsQuitPenalty);
    // Must be set before the call below, which would otherwise go straight to the end screen.
    KelvoPlayerPrefs::SetBool(k_eventInProgressPrefsKey, true);
    NextRaceInEvent();
}

void RaceEventManager::SetDataFromRaceTrackGroups() {
    m_raceTrackOrder.clear();
    m_aiDifficulties.clear();
    m_coinRewards.clear();
    // Forfeiting and starting again gives the same stages and drivers; only finishing an event deals new ones.
    Random& random = Random::Shared();
    // The generator is shared, so later draws from it also follow from this seed until it is
    // seeded again.
    random.Seed(TextHash(Analytics::EventsCompletedLifetime()));

    for (const auto& group : m_raceEventData->RaceTrackGroups()) {
        // Tracks are numbered through all groups. With groups of 3 and 2 tracks, the first deals 0
        // to 2 and the second 3 and 4, so the shuffle never moves a track out of its group. A
        // number already dealt is drawn again.
        const int first = static_cast<int>(m_raceTrackOrder.size());
        const int end = first + static_cast<int>(group.m_raceTrackIds.size());
        while (std::ssize(m_raceTrackOrder) < end) {
            const int track = random.Range(first, end);
            if (std::ranges::count(m_raceTrackOrder, track) == 0) m_raceTrackOrder.push_back(track);
        }
        // Resizing fills only the new places, so earlier groups keep their values.
        m_aiDifficulties.resize(end, group.m_aiDifficultyLevel);
        m_coinRewards.resize(end, {group.m_minCoinReward, group.m_maxCoinReward});
    }
}

void RaceEventManager::ContinueRaceEvent() {
    // The record in memory comes first; the file is read only when there is none.
    const RaceEventSaveData* record = Record() || LoadRaceEventDataFile() ? GetRaceEventSaveData() : nullptr;
    m_raceEventData = record ? FindEventOf(*record) : nullptr;
    if (!m_raceEventData) {
        Log::Error("Loading Race Event Data File Failed!");
        // Lowers the flag so that the event no longer counts as in progress. The file itself is
        // not removed here.
        RaceEventFinished();
        return OpenScreen(ScreenNames::EventSelectScreen);
    }
    // NextRaceInEvent adds one: with 2 stages completed this is 1, and the race set up is index 2,
    // the third stage.
    m_raceEventStageIndex = record->NumStagesCompleted - 1;
    m_raceTrackOrder = record->RaceTrackOrder;
    m_aiDifficulties = record->AIDifficulties;
    m_coinRewards = record->CoinRewards;
    NextRaceInEvent();
}

void RaceEventManager::NextRaceInEvent() {
    if (!m_raceEventData) return Log::Error("Game: NextRaceInEvent() - no event is being run!");
    ++m_raceEventStageIndex;
    // Either condition ends the event: no stages are left, or the flag was lowered while some
    // still were.
    if (IsStageInTables() && IsRaceEventInProgress()) return SetUpStage();

    OpenScreen(ScreenNames::EventEndedScreen);
    Analytics::Event::EventFinished();
}

void RaceEventManager::SetUpStage() {
    const auto track = m_raceEventData->GetRaceTrackAtIndex(m_raceTrackOrder[m_raceEventStageIndex]);
    RaceEventSaveData& record = *GetRaceEventSaveData();
    record.NextRaceInEvent(m_raceEventStageIndex);
    Game::Current().GetRaceManager().StartRace(track.value_or(""), record.CurrentOpponent(), m_onStageRaced);
}

// The prize is drawn at random, so it is drawn once and the same number goes to the wallet, the
// record and the leaderboard screen.
void RaceEventManager::OnStageRaced(const RaceManager::RaceResultData& a_result) {
    const int prize = GetCoinsRewardCurrentStage(a_result.PlayerWon);
    Game::Current().GetCurrencyManager().UpdateCurrency(
        CurrencyType::Coins, prize, Format("Stage {0}", m_raceEventStageIndex + 1), "Event Stage Prize");
    GetRaceEventSaveData()->AddEventCoins(prize);
    OpenScreen(ScreenNames::EventLeaderboardScreen,
               StagePayload{a_result.PlayerWon, prize, a_result.PlayerCarTime, a_result.OpponentCarTime});
}

void RaceEventManager::OnEventOver() {
    RaceEventFinished();
    if (!m_raceEventData) return;
    // Must be taken before the check below, which may overwrite the stored bests with this run's.
    m_bestsBeforeThisRun = GetBestsBeforeThisRun(*m_raceEventData);
    CheckPersonalBestsInCurrentEvent();
}

void RaceEventManager::EndRaceEvent() {
    // Must come before the clearing, which drops the event that the check needs. Repeating the
    // check after OnEventOver changes nothing, as only improvements are written.
    CheckPersonalBestsInCurrentEvent();
    ClearRaceEventData();
}

void RaceEventManager::ClearRaceEventData() {
    m_raceEventData = nullptr;
    m_bestsBeforeThisRun.reset();
    DestroyRaceEventDataFile();
}

void RaceEventManager::CheckPersonalBestsInCurrentEvent() {
    const RaceEventSaveData* record = GetRaceEventSaveData();
    if (!m_raceEventData || !record) return;
    if (GetBestStageInCurrentEvent() < record->NumStagesCompleted) {
        KelvoPlayerPrefs::SetInt(EventKey(k_highestStageInEventPrefsKey, *m_raceEventData), record->NumStagesCompleted);
    }

    const RaceEventEntry& player = *record->Player();
    // Completing the last stage is not enough: a player eliminated there gets no finishing
    // position.
    const bool finished = record->NumStagesCompleted == m_raceEventData->NumStages() && !player.isEliminated;
    const int best = GetBestFinishInCurrentEvent();
    // A lower position is better, and 0 means no finish yet. With a best of 3, finishing 2nd
    // stores 2 and finishing 4th stores nothing.
    if (finished && (best == 0 || best > player.position)) {
        KelvoPlayerPrefs::SetInt(EventKey(k_bestFinishInEventPrefsKey, *m_raceEventData), player.position);
    }
}

int RaceEventManager::GetBestStageInEvent(const RaceEventData& a_event) {
    return KelvoPlayerPrefs::GetInt(EventKey(k_highestStageInEventPrefsKey, a_event));
}

int RaceEventManager::GetBestFinishInEvent(const RaceEventData& a_event) {
    return KelvoPlayerPrefs::GetInt(EventKey(k_bestFinishInEventPrefsKey, a_event));
}

int RaceEventManager::GetBestStageInCurrentEvent() const {
    return m_raceEventData ? GetBestStageInEvent(*m_raceEventData) : 0;
}

int RaceEventManager::GetBestFinishInCurrentEvent() const {
    return m_raceEventData ? GetBestFinishInEvent(*m_raceEventData) : 0;
}

RaceEventManager::Bests RaceEventManager::GetBestsBeforeThisRun(const RaceEventData& a_event) const {
    // Compares addresses, so the kept bests answer only for the very event being run. They exist
    // from OnEventOver until the event is cleared or another starts; otherwise the stored ones are
    // current.
    if (&a_event == m_raceEventData && m_bestsBeforeThisRun) return *m_bestsBeforeThisRun;
    return {GetBestStageInEvent(a_event), GetBestFinishInEvent(a_event)};
}

bool RaceEventManager::IsRacingStage() const {
    // A forfeit leaves the event in place, so only the race can say whose it is.
    return m_raceEventData && Game::Current().GetRaceManager().ReportsTo(m_onStageRaced);
}

bool RaceEventManager::IsStageInTables() const {
    return m_raceEventStageIndex >= 0 && m_raceEventStageIndex < std::ssize(m_raceTrackOrder);
}

int RaceEventManager::RaceDifficulty() const {
    return IsStageInTables() ? m_aiDifficulties[m_raceEventStageIndex] : 1;
}

// With 3 stages before the drop zone, index 0 gives 3, index 2 gives 1, and from index 3 on it
// stays 0.
int RaceEventManager::StagesUntilDropzone() const {
    return m_raceEventData ? std::max(0, m_raceEventData->NumStagesBeforeDropZone() - m_raceEventStageIndex) : 0;
}

int RaceEventManager::GetCoinsRewardCurrentStage(bool a_wonRace) const {
    if (!IsStageInTables()) return 0;
    const auto [least, most] = m_coinRewards[m_raceEventStageIndex];
    // Splits the range in two, with the middle in both halves: for 100 to 200 a win pays 150 to
    // 200 and a loss 100 to 150. The upper bound of Range is exclusive, hence the added ones.
    const int middle = least + (most - least) / 2;
    return a_wonRace ? Random::Shared().Range(middle, most + 1) : Random::Shared().Range(least, middle + 1);
}

std::vector<std::string> RaceEventManager::GetRandomOpponentNames(int a_numOfNames) const {
    return m_opponentNameList->GetRandomNames(a_numOfNames);
}

float RaceEventManager::GetBoostFactor(BoostType a_type) const {
    // A boost value of 0.25 gives a factor of 1.25. Outside an event stage the factor is 1, even
    // if a record is still held.
    return 1.0f + (IsRacingStage() ? GetRaceEventSaveData()->BoostValue(a_type) : 0.0f);
}

int RaceEventManager::GetCurrentBoostAmount(BoostType a_type) {
    const RaceEventSaveData* record = GetRaceEventSaveData();
    if (!record) return 0;
    if (a_type == BoostType::RacingLine) return record->ShowRacingLineNumStages();
    if (a_type == BoostType::Rewind) return record->RewindPipsRemaining();
    // Rounded, because a cast alone would cut a product just below a whole number down by one.
    // Wipers are a count, not a percentage: a value of 1.0 becomes 100 and is returned as 1.
    const int percentage = static_cast<int>(std::nearbyint(record->BoostValue(a_type) * 100.0f));
    return a_type == BoostType::Wipers ? percentage / 100 : percentage;
}

float RaceEventManager::GetPenaltyTimeForQuittingMidRace() {
    const RaceEventSaveData* record = GetRaceEventSaveData();
    return record ? record->CurrentPenaltyTime() : 0.0f;
}
