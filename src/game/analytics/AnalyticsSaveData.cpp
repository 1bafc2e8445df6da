/*
 * Keeps the analytics counters, both as lifetime totals and as one Register per day, and stores
 * them as a single Nrbf graph. Each change is followed by a Save of the whole set, so there is no
 * separate flush to remember. Load rebuilds the set from the file, CheckSavedData then drops days
 * that are too old, and SumPastDays adds up recent ones. Days and times come from Game's UTC
 * clock, so a day begins at midnight UTC, not at the player's midnight.
 */
#include "game/analytics/AnalyticsSaveData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/nrbf/Collections.h"
#include "game/Arithmetic.h"
#include "game/Game.h"
#include "game/SaveFile.h"

using Nrbf::Primitive;
using Nrbf::Value;

namespace {

// After CheckSavedData has run, SumPastDays finds nothing older than this, however many days it is
// asked for.
constexpr int k_daysKept = 30;

/// The classes of the counters' file. Their names, and their members' names and order, are the file format.
struct Schema {
    // Value comes last here but first in Register. AddRegisters must list its values in this
    // order, while ReadRegisters goes by name.
    Nrbf::Class day{"Register",
                    SaveFile::k_library,
                    {{"Day", Primitive::Int32},
                     {"Month", Primitive::Int32},
                     {"Year", Primitive::Int32},
                     {"Value", Primitive::Int32}}};
    // Built from day and used by counters, so the three members must stay declared in this order.
    Nrbf::ListClass days{day};
    Nrbf::Class counters{"AnalyticsSaveData",
                         SaveFile::k_library,
                         {{"RacesCompletedLifetime", Primitive::Int32},
                          {"RacesCompleted", days.AsType()},
                          {"EventsCompletedLifetime", Primitive::Int32},
                          {"EventsCompleted", days.AsType()},
                          {"Spender", Primitive::Int32},
                          {"SpendLifetime", Primitive::Int32},
                          {"Spend", days.AsType()},
                          {"SessionsLifetime", Primitive::Int32},
                          {"Sessions", days.AsType()},
                          {"LastSessionDate", Primitive::DateTime},
                          {"DaysActiveLifetime", Primitive::Int32},
                          {"CoinsLifeTime", Primitive::Int32},
                          {"SecondsInGameDay0", Primitive::Double},
                          {"m_saveDataFilePath", Nrbf::Type::String()},
                          {"m_firstSessionStartTime", Primitive::DateTime},
                          {"m_day0SessionActive", Primitive::Boolean},
                          {"m_day0SessionStartTime", Primitive::DateTime}}};
};

// One instance serves both reading and writing, and its address stays valid for the class pointers
// that Load passes on.
const Schema& TheSchema() {
    static const Schema s_schema;
    return s_schema;
}

Value AddRegisters(Nrbf::Graph& a_graph, const AnalyticsSaveData::Registers& a_registers) {
    std::vector<Value> items;
    for (const Register& day : a_registers) {
        items.push_back(a_graph.AddObject(TheSchema().day, {day.Day, day.Month, day.Year, day.Value}));
    }
    return TheSchema().days.Add(a_graph, std::move(items));
}

// One impossible date rejects the whole file, since the DataError ends the decoding in
// SaveFile::Read. Registers that get through can be converted by GetDateTime later without a
// throw.
AnalyticsSaveData::Registers ReadRegisters(const Value& a_list) {
    AnalyticsSaveData::Registers registers;
    for (const Value& item : TheSchema().days.Read(a_list)) {
        const Nrbf::Object& saved = item.AsObject(TheSchema().day);
        registers.push_back(
            {saved["Value"].As<int>(), saved["Day"].As<int>(), saved["Month"].As<int>(), saved["Year"].As<int>()});
        AnalyticsSaveData::GetDateTime(registers.back());  // throws for a day that does not exist
    }
    return registers;
}

// Goes back from the present moment, not from midnight: at 15:00 on the 10th, one day ago is 15:00
// on the 9th.
DateTime DaysAgo(int a_days) {
    return Game::ServerUtcDateTime() - TimeSpan::FromDays(a_days);
}

// Stays at the highest int instead of wrapping to a negative count.
void Increment(int& a_counter) {
    a_counter = SaturatingAdd(a_counter, 1);
}

/// True for the day's first count.
bool CountToday(AnalyticsSaveData::Registers& a_registers) {
    // The time of day is cut off because a Register converts to midnight, and the search compares
    // for equality.
    const DateTime today = Game::ServerUtcDateTime().Date();
    const auto known = std::ranges::find(a_registers, today, &AnalyticsSaveData::GetDateTime);
    if (known != a_registers.end()) {
        Increment(known->Value);
        return false;
    }
    const DateTime::Parts date = today.ToParts();
    a_registers.push_back({1, date.day, date.month, date.year});
    return true;
}

}  // namespace

// The result is assigned as the decoder's last step, so a file that fails halfway yields nullopt
// and not half-filled counters.
std::optional<AnalyticsSaveData> AnalyticsSaveData::Load(std::string_view a_saveDataFilePath) {
    const Schema& schema = TheSchema();
    const Nrbf::Class* const classes[] = {&schema.day, &schema.days, &schema.counters};
    std::optional<AnalyticsSaveData> loaded;
    SaveFile::Read(a_saveDataFilePath, classes, [&](const Value& a_root) {
        const Nrbf::Object& saved = a_root.AsObject(schema.counters);
        // The path comes from the argument; the copy stored in the file is not read back.
        AnalyticsSaveData data(a_saveDataFilePath);
        data.RacesCompletedLifetime = saved["RacesCompletedLifetime"].As<int>();
        data.RacesCompleted = ReadRegisters(saved["RacesCompleted"]);
        data.EventsCompletedLifetime = saved["EventsCompletedLifetime"].As<int>();
        data.EventsCompleted = ReadRegisters(saved["EventsCompleted"]);
        data.Spender = saved["Spender"].As<int>();
        data.SpendLifetime = saved["SpendLifetime"].As<int>();
        data.Spend = ReadRegisters(saved["Spend"]);
        data.SessionsLifetime = saved["SessionsLifetime"].As<int>();
        data.Sessions = ReadRegisters(saved["Sessions"]);
        data.LastSessionDate = saved["LastSessionDate"].As<DateTime>();
        data.DaysActiveLifetime = saved["DaysActiveLifetime"].As<int>();
        data.CoinsLifeTime = saved["CoinsLifeTime"].As<int>();
        data.SecondsInGameDay0 = saved["SecondsInGameDay0"].As<double>();
        data.m_firstSessionStartTime = saved["m_firstSessionStartTime"].As<DateTime>();
        // m_day0SessionActive stays false: a period that the last run left open would count the time spent closed.
        data.m_day0SessionStartTime = saved["m_day0SessionStartTime"].As<DateTime>();
        // Each later period is added to this number, so a NaN or infinity would never leave it.
        SaveFile::Require(std::isfinite(data.SecondsInGameDay0), "the time in game is not finite");
        loaded = std::move(data);
    });
    return loaded;
}

// The values must follow the order of the schema's counters. Two swapped ints would still be
// written, but would be read back under each other's names.
void AnalyticsSaveData::Save() const {
    Nrbf::Graph graph;
    graph.root = graph.AddObject(
        TheSchema().counters, {RacesCompletedLifetime, AddRegisters(graph, RacesCompleted), EventsCompletedLifetime,
                               AddRegisters(graph, EventsCompleted), Spender, SpendLifetime, AddRegisters(graph, Spend),
                               SessionsLifetime, AddRegisters(graph, Sessions), LastSessionDate, DaysActiveLifetime,
                               CoinsLifeTime, SecondsInGameDay0, graph.AddString(std::string(m_saveDataFilePath)),
                               m_firstSessionStartTime, m_day0SessionActive, m_day0SessionStartTime});
    SaveFile::Write(m_saveDataFilePath, graph);
}

// Keeps 30 days, today included: at 15:00 on 31 March the limit is 15:00 on 1 March, so 1 March,
// dated midnight, goes and 2 March stays. It saves even if nothing was dropped.
void AnalyticsSaveData::CheckSavedData() {
    const DateTime limit = DaysAgo(k_daysKept);
    for (Registers* registers : {&RacesCompleted, &EventsCompleted, &Spend, &Sessions}) {
        std::erase_if(*registers, [limit](const Register& a_day) { return GetDateTime(a_day) <= limit; });
    }
    Save();
}

// The two session dates outlive the reset, so OnDay0 answers as before until AddSession, finding
// no sessions, sets a new start. An open day 0 period is discarded.
void AnalyticsSaveData::Reset() {
    AnalyticsSaveData fresh(m_saveDataFilePath);
    fresh.LastSessionDate = LastSessionDate;
    fresh.m_firstSessionStartTime = m_firstSessionStartTime;
    *this = std::move(fresh);
    Save();
}

void AnalyticsSaveData::AddRaceCompleted() {
    CountToday(RacesCompleted);
    Increment(RacesCompletedLifetime);
    Save();
}

void AnalyticsSaveData::AddEventCompleted() {
    CountToday(EventsCompleted);
    Increment(EventsCompletedLifetime);
    Save();
}

// The day's first session also makes it an active day: two sessions on one day add 2 sessions and
// 1 day. The test for the first session ever must come before the increment.
void AnalyticsSaveData::AddSession() {
    if (CountToday(Sessions)) Increment(DaysActiveLifetime);
    if (SessionsLifetime == 0) m_firstSessionStartTime = Game::ServerUtcDateTime();
    Increment(SessionsLifetime);
    Save();
}

void AnalyticsSaveData::AddCoins(int a_amount) {
    CoinsLifeTime = SaturatingAdd(CoinsLifeTime, a_amount);
    Save();
}

void AnalyticsSaveData::UpdateLastSessionDate() {
    LastSessionDate = Game::ServerUtcDateTime();
    Save();
}

// A repeated start keeps the earlier time. Started at 10:00, started again at 10:01 and ended at
// 10:05, the period counts 300 seconds.
void AnalyticsSaveData::StartDay0Session() {
    if (!std::exchange(m_day0SessionActive, true)) m_day0SessionStartTime = Game::ServerUtcDateTime();
    Save();
}

// Clearing the flag as it is tested means that a second end adds nothing.
void AnalyticsSaveData::EndDay0Session() {
    if (std::exchange(m_day0SessionActive, false)) {
        SecondsInGameDay0 += (Game::ServerUtcDateTime() - m_day0SessionStartTime).TotalSeconds();
    }
    Save();
}

// Day 0 is the 24 hours after the first session began, not a calendar day: begun at 20:00, it
// lasts until 20:00 the next day.
bool AnalyticsSaveData::OnDay0() const {
    return m_firstSessionStartTime > DaysAgo(1);
}

// With fewer than two sessions there is no earlier one to measure from. It must be asked before
// UpdateLastSessionDate, which would make the answer 0.
int AnalyticsSaveData::DaysSinceLastSession() const {
    return SessionsLifetime < 2 ? 0 : (Game::ServerUtcDateTime() - LastSessionDate).Days();
}

DateTime AnalyticsSaveData::GetDateTime(const Register& a_register) {
    const auto date = DateTime::FromParts({a_register.Year, a_register.Month, a_register.Day});
    if (!date) throw DataError("a day does not exist");
    return *date;
}

// Counts today as one of the days: on the 10th, 7 days cover the 4th to the 10th, because the
// 3rd's midnight is not later than the limit.
int AnalyticsSaveData::SumPastDays(const Registers& a_registers, int a_days) {
    const DateTime limit = DaysAgo(a_days);
    int sum = 0;
    for (const Register& day : a_registers) {
        if (GetDateTime(day) > limit) sum = SaturatingAdd(sum, day.Value);
    }
    return sum;
}
