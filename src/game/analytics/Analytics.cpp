/*
 * Builds reports from the game's state and sends them as events, followed where totals have
 * changed by an update of the user's properties. The counters and the advertising ID are shared
 * through one World service, and CheckLoadDataFile fills the counters on first need. Methods that
 * count something do so before they build the user update, so the totals sent include what has
 * just happened. The component itself only feeds this: it subscribes to the wallet and turns
 * focus, pause and quit into the app-open key and the day 0 clock.
 */
#include "game/analytics/Analytics.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "analytics/KelvoAnalytics.h"
#include "engine/scene/World.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Arithmetic.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "game/analytics/Report.h"
#include "game/career/CurrencyManager.h"
#include "game/career/RaceEventManager.h"
#include "presentation/sound/AndroidAudioManager.h"

REGISTER_TYPE(Analytics);

namespace {

// Empty counters mean that nothing has been loaded yet, which differs from loaded counters that
// stand at zero.
struct State {
    std::optional<AnalyticsSaveData> counters;
    std::string m_userAdvertisingID;
};

State& Shared() {
    return World::Service<State>();
}

// The fields common to the three FTUE events, so their names cannot drift apart.
Report FlowStep(const FormatArgument& a_flow, const FormatArgument& a_step) {
    return Report().Add("Flow", a_flow).Add("Step", a_step);
}

// The index is capped at the event's length: with 5 stages, 3 gives 3 and 6 gives 5.
int StageNumberOf(const RaceEventManager& a_career, const RaceEventData& a_event) {
    return std::min(a_career.RaceEventStageIndex(), a_event.NumStages());
}

}  // namespace

// Starting counts as resuming, so the app-open key is written without waiting for a first pause
// and return.
void Analytics::OnCreate() {
    OnPause(false);
    StartRoutine(ListenToWallet());
}

// Game::Current throws without a main scene, so the subscription waits until there is one.
Routine Analytics::ListenToWallet() {
    co_await Until([] { return Game::Instance() != nullptr; });
    Game::Current().GetCurrencyManager().OnCurrencyChanged.Add(&User::OnCurrencyChange);
}

// The key exists while the app is running unpaused and is deleted on pause.
void Analytics::OnPause(bool a_paused) {
    if (a_paused) return KelvoPlayerPrefs::DeleteKey(AppOpenKey);
    KelvoPlayerPrefs::SetString(AppOpenKey, "General");
}

// Uses the accessor that does not load, so a change of focus before the first load is ignored and
// reads no file. Quitting arrives here as a loss of focus, which closes an open day 0 period.
void Analytics::OnFocus(bool a_focused) {
    const AnalyticsSaveData* counters = GetAnalyticsSaveData();
    if (!counters || !counters->OnDay0()) return;
    if (a_focused) return User::StartDay0Session();
    User::EndDay0Session();
}

void Analytics::Cars::CarUpgrade(std::string_view a_carName, int a_currencyCost, const FormatArgument& a_upgradeStat,
                                 int a_upgradeLevel, int a_carUpgradeNumber) {
    Report report;
    report.Add("Car", a_carName).Add("CurrencyCost", a_currencyCost).Add("UpgradeStat", a_upgradeStat);
    report.Add("UpgradeLevel", a_upgradeLevel).Add("CarUpgradeNumber", a_carUpgradeNumber).SendEvent("CarUpgrade");
}

// The track and the event may each be missing, and their fields are then left out, but
// Race.Complete is still sent and the race still counted.
void Analytics::Event::RaceComplete(float a_playerTime, float a_opponentTime) {
    const RaceEventManager& career = Game::Current().GetRaceEventManager();
    const RaceManager& race = Game::Current().GetRaceManager();
    const RaceEventData* event = career.GetRaceEventData();
    const RaceTrack* track = race.CurrentTrack();
    AnalyticsSaveData& counters = CheckLoadDataFile();
    counters.AddRaceCompleted();

    Report report;
    if (track) {
        report.Add("TrackName", track->DisplayName()).Add("TerrainType", track->DefaultSurface());
        report.Add("TerrainAdditions", track->GetSurfaceZonesString());
    }
    if (event) {
        const RaceEventSaveData& record = *RaceEventManager::GetRaceEventSaveData();
        const RaceEventManager::Bests bests = career.GetBestsBeforeThisRun(*event);
        // A negative split means faster than the personal best. The flag is taken from the
        // unrounded value, so -0.004 is a new best although two decimals show it as zero.
        const float split = race.PersonalBestTimeSplit();
        report.Add("Event", event->Name()).Add("TotalStages", event->NumStages());
        report.Add("Stage", StageNumberOf(career, *event));
        report.Add("BestStage", bests.stage).Add("BestFinishPosition", bests.finish);
        // A tie counts as a win.
        report.Add("RaceWon", a_playerTime <= a_opponentTime).Add("PlayerTime", a_playerTime, "F3");
        report.Add("PlayerPenaltyTime", record.CurrentPenaltyTime());
        report.Add("PersonalBestTimeSplit", split, "F2").Add("NewPersonalBest", split < 0.0f);
        report.Add("OpponentTime", a_opponentTime, "F3");
        report.Add("PositionGained", record.PlayersLastLeaderboardPosChange());
        report.Add("StagesUntilDropZone", career.StagesUntilDropzone()).AddDrive(record);
    }
    report.SendEvent("Race.Complete");
    // A separate report, because this one sets user properties and the one above is an event.
    Report().AddRaceHistory(counters).SendUserUpdate();
}

// Like RaceComplete, it counts and sends even without event data. "Completed" means that the
// player was not eliminated, whatever the finishing position.
void Analytics::Event::EventFinished() {
    const RaceEventManager& career = Game::Current().GetRaceEventManager();
    AnalyticsSaveData& counters = CheckLoadDataFile();
    counters.AddEventCompleted();

    Report report;
    if (const RaceEventData* event = career.GetRaceEventData()) {
        const RaceEventSaveData& record = *RaceEventManager::GetRaceEventSaveData();
        report.Add("Event", event->Name()).Add("TotalStages", event->NumStages());
        report.Add("StageReached", StageNumberOf(career, *event));
        report.Add("FinishPosition", record.Player()->position).Add("Completed", !record.Player()->isEliminated);
        report.AddDrive(record).Add("TotalCoinsEarned", record.TotalCoinsAwarded());
    }
    report.SendEvent("Event.Finished");
    Report().AddRaceHistory(counters).AddFirstEventProgress().SendUserUpdate();
}

void Analytics::Event::FutureEventClicked() {
    KelvoAnalytics::Log("FutureEventClicked");
}

void Analytics::Event::BoostsInfoClicked() {
    KelvoAnalytics::Log("BoostsInfoClicked");
}

void Analytics::Event::ForfeitEventPopupShown() {
    KelvoAnalytics::Log("ForfeitEventPopupShown");
}

void Analytics::Event::ForfeitEvent() {
    KelvoAnalytics::Log("ForfeitEvent");
}

void Analytics::FTUE::StartFTUEFlow(const FormatArgument& a_flow, const FormatArgument& a_step, int a_stepIndex) {
    FlowStep(a_flow, a_step).Add("StepIndex", a_stepIndex).SendEvent("FTUE.StartFlow");
}

void Analytics::FTUE::ContinueFTUEFlow(const FormatArgument& a_flow, const FormatArgument& a_step, int a_stepIndex) {
    FlowStep(a_flow, a_step).Add("StepIndex", a_stepIndex).SendEvent("FTUE.ContinueFlow");
}

void Analytics::FTUE::FinishedFTUEFlow(const FormatArgument& a_flow, const FormatArgument& a_step) {
    FlowStep(a_flow, a_step).SendEvent("FTUE.FinishedFlow");
}

// The order matters. AddSession comes first because on the very first run it sets the start time
// that OnDay0 tests. The last session's date is updated at the end, so the report still sees the
// date of the previous session.
void Analytics::User::UserUpdate(float a_bootTime) {
    AnalyticsSaveData& counters = CheckLoadDataFile();
    counters.AddSession();
    // A run starts in focus without a change of focus to say so, so day 0's first spell in focus starts here.
    if (World::Current().IsFocused() && counters.OnDay0()) counters.StartDay0Session();

    Report report;
    report.Add("BootTime", a_bootTime, "F2");
    // These two are added only when there is a main scene; the rest of the report does not need
    // one.
    if (Game::Instance()) report.AddDifficulty().AddFirstEventProgress();
    report.AddInstallAndLogin(counters, Shared().m_userAdvertisingID).AddRaceHistory(counters).SendUserUpdate();
    counters.UpdateLastSessionDate();
}

// The sign picks the event and the amount is sent without it: -300 becomes Currency.Spent with
// 300, while 300 becomes Currency.Received and also raises the lifetime coins. Zero is sent as
// Currency.Spent.
void Analytics::User::OnCurrencyChange(const FormatArgument& a_currencyType, int a_amount, const std::string& a_source,
                                       const std::string& a_sourceType) {
    AnalyticsSaveData& counters = CheckLoadDataFile();
    if (a_amount > 0) counters.AddCoins(a_amount);

    Report report;
    // Widened first, since the lowest int has no positive counterpart in 32 bits.
    report.Add("CurrencyType", a_currencyType).Add("Amount", std::abs(std::int64_t{a_amount}));
    report.Add("Source", a_source).Add("SourceType", a_sourceType);
    report.SendEvent(a_amount > 0 ? "Currency.Received" : "Currency.Spent");
    Report().AddCoins(counters).SendUserUpdate();
}

void Analytics::User::StartDay0Session() {
    CheckLoadDataFile().StartDay0Session();
}

// The period is added before the report is built. With no period open the time is unchanged, but
// it is still saved and sent.
void Analytics::User::EndDay0Session() {
    AnalyticsSaveData& counters = CheckLoadDataFile();
    counters.EndDay0Session();
    Report().AddDay0Time(counters).SendUserUpdate();
}

AnalyticsSaveData* Analytics::GetAnalyticsSaveData() {
    auto& counters = Shared().counters;
    return counters ? &*counters : nullptr;
}

// A missing or unreadable file gives fresh counters under the same path. CheckSavedData then drops
// old days and saves, so this first call also writes the file. Later calls return the same object.
AnalyticsSaveData& Analytics::CheckLoadDataFile() {
    auto& counters = Shared().counters;
    if (!counters) {
        counters = AnalyticsSaveData::Load(SaveDataFilePath).value_or(AnalyticsSaveData(SaveDataFilePath));
        counters->CheckSavedData();
    }
    return *counters;
}

// Reset saves, so the removal has to follow it; the other way round would leave a new file behind.
// The counters stay loaded, and the next count writes the file again.
void Analytics::DestroyDataFile() {
    if (AnalyticsSaveData* counters = GetAnalyticsSaveData()) counters->Reset();
    SaveFile::Remove(SaveDataFilePath);
}

std::string Analytics::EventsCompletedLifetime() {
    return ToText(CheckLoadDataFile().EventsCompletedLifetime);
}

std::string Analytics::DaysActiveLifetime() {
    const AnalyticsSaveData* counters = GetAnalyticsSaveData();
    return counters ? ToText(counters->DaysActiveLifetime) : Zero;
}

std::string Analytics::DeviceVolume() {
    return ToText(AndroidAudioManager::AndroidDeviceVolume());
}

void Analytics::SetUserAdvertisingID(std::string a_id) {
    Shared().m_userAdvertisingID = std::move(a_id);
}

// Divides in 64 bits because the lowest int divided by -1 does not fit an int; SaturatingAdd with
// 0 brings the quotient back into range. The fraction is dropped: 7 / 2 gives 3.
int Analytics::SafeDivideInt(int a_dividend, int a_divisor) {
    return a_divisor == 0 ? 0 : SaturatingAdd(std::int64_t{a_dividend} / a_divisor, 0);
}

float Analytics::SafeDivideFloat(float a_dividend, float a_divisor) {
    return a_divisor == 0.0f ? 0.0f : a_dividend / a_divisor;
}

std::string Analytics::GUIDToString(const GUID& a_guid) {
    return a_guid.IsValid() ? a_guid.ToString() : None;
}

// Part days are dropped, so 47 hours give 1. A clock that was set back gives 0, not a negative
// count.
int Analytics::TotalDaysSince(DateTime a_from, DateTime a_to) {
    return a_from > a_to ? 0 : (a_to - a_from).Days();
}
