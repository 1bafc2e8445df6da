/*
 * Builds a flat list of text parameters and hands it to KelvoAnalytics as an event or a user
 * update. Values are turned into text as they are added, so a report shows the state at the time
 * of each call. The group methods read the game, the race, the device and the saved counters, and
 * return the report itself so that calls can be chained. Sending leaves the list as it was, so the
 * same report can be extended or sent again.
 */
#include "game/analytics/Report.h"

#include <utility>

#include "analytics/KelvoAnalytics.h"
#include "foundation/core/KelvoCore.h"
#include "game/Game.h"
#include "game/analytics/Analytics.h"
#include "game/career/CurrencyManager.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/UIData.h"
#include "presentation/rendering/DeviceQuality.h"

namespace {

// Both windows include today, so 7 means today and the six days before it. The daily registers
// reach back 30 days, so a longer window would find nothing more.
constexpr int k_week = 7;
constexpr int k_month = 30;

// The text is the key that goes out and need not match the enumerator: Speed is sent as
// "PlayerTopSpeed".
constexpr std::pair<const char*, UpgradeType> k_stats[] = {{"PlayerAcceleration", UpgradeType::Acceleration},
                                                           {"PlayerBraking", UpgradeType::Braking},
                                                           {"PlayerTopSpeed", UpgradeType::Speed},
                                                           {"PlayerHandling", UpgradeType::Handling},
                                                           {"PlayerOffroad", UpgradeType::Offroad},
                                                           {"PlayerBumps", UpgradeType::Bumps}};

constexpr std::pair<const char*, BoostType> k_boosts[] = {{"BoostAcceleration", BoostType::Acceleration},
                                                          {"BoostBraking", BoostType::Braking},
                                                          {"BoostTopSpeed", BoostType::Speed},
                                                          {"BoostHandling", BoostType::Handling},
                                                          {"BoostOffroad", BoostType::Offroad},
                                                          {"BoostBumps", BoostType::Bumps},
                                                          {"BoostWipers", BoostType::Wipers},
                                                          {"BoostRewind", BoostType::Rewind},
                                                          {"BoostRacingLine", BoostType::RacingLine}};

/// "01:02:03", or from one day on "1.01:02:03".
std::string SpanText(TimeSpan a_span) {
    // A negative span is written as its positive counterpart behind a minus sign: minus 90 seconds
    // gives "-00:01:30".
    if (a_span < TimeSpan()) return "-" + SpanText(-a_span);
    const std::string days = a_span.Days() > 0 ? ToText(a_span.Days()) + "." : "";
    return Format("{0}{1:D2}:{2:D2}:{3:D2}", days, a_span.Hours(), a_span.Minutes(), a_span.Seconds());
}

}  // namespace

// Appends without looking for the key, so adding a key twice leaves two entries.
Report& Report::Add(std::string a_key, const FormatArgument& a_value, std::string_view a_pattern) {
    m_parameters.emplace_back(std::move(a_key), ToText(a_value, a_pattern));
    return *this;
}

// Only the stage boost comes from the given record. The boost amounts come from the record that
// RaceEventManager holds, and the rest from the current game and race.
Report& Report::AddDrive(const RaceEventSaveData& a_record) {
    const Game& game = Game::Current();
    const RaceManager& race = game.GetRaceManager();
    // Without a player car, "CarUsed" and the six stats are left out, while the parameters below
    // are still sent.
    if (const CarData* car = game.PlayerCar()) {
        Add("CarUsed", car->Name());
        for (const auto& [key, type] : k_stats) Add(key, game.GetPlayerCarStatWithUpgrades(*car, type));
    }
    for (const auto& [key, type] : k_boosts) Add(key, RaceEventManager::GetCurrentBoostAmount(type));
    AddStageBoost(a_record).Add("RewindUsed", race.RewindNumTimesUsed()).AddDifficulty();
    // With no car in the race the time is zero. The pattern keeps two decimals, so 3.14159 is sent
    // as "3.14".
    return Add("DriftingTime", race.PlayerCar() ? race.PlayerCar()->TimeSpentSideways() : 0.0f, "F2");
}

// Both keys are sent in either case, with Analytics::None standing for a stage without a boost.
Report& Report::AddStageBoost(const RaceEventSaveData& a_record) {
    const BoostData* boost = a_record.GetBoostAppliedCurrentStage();
    if (!boost) return Add("BoostType", Analytics::None).Add("BoostAmount", Analytics::None);
    const UIData& texts = Game::Current().GetUIData();
    Add("BoostType", texts.GetBoostName(boost->GetBoostType()));
    return Add("BoostAmount", texts.GetBoostAmountString(boost->GetBoostType(), boost->BoostAmount()));
}

Report& Report::AddDifficulty() {
    return Add("DifficultyCohort", Game::IsEasyDifficulty() ? "Easy" : "Hard");
}

// Asks for the bests from before this run, since the stored ones take in the run as soon as the
// event is over. If the stored best was stage 3 and the run reached 5, this still gives 3 until
// the manager lets go of the event. An empty event list gives 0.
Report& Report::AddFirstEventProgress() {
    const Game& game = Game::Current();
    const auto events = game.GetRaceEventDataList().AllDatas();
    return Add("MaxStageReachedEvent1",
               events.empty() ? 0 : game.GetRaceEventManager().GetBestsBeforeThisRun(events.front()).stage);
}

Report& Report::AddInstallAndLogin(const AnalyticsSaveData& a_counters, const std::string& a_advertisingId) {
    Add("DeviceID", KelvoCore::VendorIdentifier()).Add("UserAdvertisingID", a_advertisingId);
    Add("DaysSinceLastActive", a_counters.DaysSinceLastSession()).Add("TotalDaysActive", a_counters.DaysActiveLifetime);
    AddDay0Time(a_counters).AddCoins(a_counters);
    Add("Sessions7Days", a_counters.SessionsPastDays(k_week))
        .Add("Sessions30Day", a_counters.SessionsPastDays(k_month));
    return AddSystemSpecs().Add("DeviceVolume", Analytics::DeviceVolume());
}

// Several values join more than one fact in a single text: a processor type P with 8 processors is
// sent as "P (x8)".
Report& Report::AddSystemSpecs() {
    const DeviceFacts& device = Device::Current().Facts();
    const GraphicsFacts& graphics = device.graphics;
    Add("Manufacturer", device.manufacturer);
    Add("Device", Format("{0} ({1})", device.model, KelvoCore::VendorIdentifier())).Add("DeviceType", device.type);
    Add("OS", Format("{0} ({1})", device.operatingSystem, KelvoCore::OSVersion()));
    Add("CPU", Format("{0} (x{1})", device.processorType, device.processorCount));
    Add("GPU", Format("{0} ({1}) Vendor: {2}", graphics.name, graphics.version, graphics.vendor));
    Add("SysMem", Format("{0} MB", DeviceQuality::GetSystemMemorySize()));
    Add("GPUMem", Format("{0} MB", graphics.memoryMegabytes));
    Add("DeviceQuality", DeviceQuality::GetQuality()).Add("DevicePowerIndex", DeviceQuality::DevicePowerIndex());
    return Add("ConnectionType", KelvoCore::GetConnectionType());
}

// The counter holds plain seconds, so 3725 is sent as "01:02:05".
Report& Report::AddDay0Time(const AnalyticsSaveData& a_counters) {
    return Add("TimeInGameDay0", SpanText(TimeSpan::FromSeconds(a_counters.SecondsInGameDay0)));
}

// Instance is used here and tested for null, so that a report can be made without a game; the
// balance is then 0. The lifetime sum comes from the analytics counters, not from the wallet's own
// total.
Report& Report::AddCoins(const AnalyticsSaveData& a_counters) {
    const Game* game = Game::Instance();
    Add("CoinBalance", game ? game->GetCurrencyManager().Coins() : 0);
    return Add("LifetimeCoinBalance", a_counters.CoinsLifeTime);
}

// The windows overlap: a race from today is counted in the 7 days, in the 30 days and in the
// lifetime.
Report& Report::AddRaceHistory(const AnalyticsSaveData& a_counters) {
    Add("RacesCompleted7Days", a_counters.RacesCompletedPastDays(k_week));
    Add("RacesCompleted30Days", a_counters.RacesCompletedPastDays(k_month));
    Add("RacesCompletedLifetime", a_counters.RacesCompletedLifetime);
    Add("EventsCompleted7Days", a_counters.EventsCompletedPastDays(k_week));
    Add("EventsCompleted30Days", a_counters.EventsCompletedPastDays(k_month));
    return Add("EventsCompletedLifetime", a_counters.EventsCompletedLifetime);
}

void Report::SendEvent(const std::string& a_name) const {
    KelvoAnalytics::LogWithPayload(a_name, m_parameters);
}

void Report::SendUserUpdate() const {
    KelvoAnalytics::LogUserUpdate(m_parameters);
}
