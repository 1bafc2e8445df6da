/*
 * Turns an event's record into an Nrbf graph for the save file and back again. Save passes the
 * fields through Encoder, which stores an entry that several fields point to as one object. Load
 * goes the other way through Decoder, restores the same sharing, and checks the finished record
 * before handing it out. Both use one static Schema: the writer fills its members by position and
 * the reader looks them up by name, so a change in one place has to be matched in the others.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/nrbf/Collections.h"
#include "game/SaveFile.h"
#include "game/career/RaceEventSaveData.h"
#include "game/catalogues/RaceEventData.h"

using Nrbf::Primitive;
using Nrbf::Type;
using Nrbf::Value;
using SaveFile::k_library;
using SaveFile::Require;

namespace {

/// The classes of the event's save file. Their names, and their members' names and order, are the file format.
struct Schema {
    // Load gives this list to the reader, so a class added to the schema belongs here as well. The
    // pointers lead into this Schema, which must outlive their use.
    std::vector<const Nrbf::Class*> Classes() const {
        std::vector<const Nrbf::Class*> classes = boosts.Classes();
        classes.insert(classes.end(), {&boostType, &drivingStyle, &upgradeType, &guid, &upgrade, &racer, &boost, &entry,
                                       &entries, &record});
        return classes;
    }

    // Members are initialised in the order of their declaration, and later ones call AsType on
    // earlier ones. Moving upgradeType below upgrade, for example, would use it before it exists.
    Nrbf::EnumClass<BoostType> boostType{"BoostType", k_library};
    Nrbf::EnumClass<DrivingStyle> drivingStyle{"DrivingStyle", k_library};
    Nrbf::EnumClass<UpgradeType> upgradeType{"UpgradeType", k_library};
    Nrbf::Class guid{"GUID", k_library, {{"m_bytes", Type(Primitive::Byte).ArrayOf()}}, true};
    Nrbf::Class upgrade{
        "RacerData+UpgradeData", k_library, {{"UpgradeType", upgradeType.AsType()}, {"Level", Primitive::Int32}}};
    Nrbf::Class racer{"RacerData",
                      k_library,
                      {{"m_carName", Type::String()},
                       {"m_drivingStyle", drivingStyle.AsType()},
                       {"m_upradeDatas", upgrade.AsType().ArrayOf()}}};
    Nrbf::Class boost{"BoostData",
                      k_library,
                      {{"m_boostTypeString", Type::String()},
                       {"m_boostType", boostType.AsType()},
                       {"m_boostAmount", Primitive::Int32}}};
    // Encoder::Entry lists its values in this order. Swapping two members of one type here alone,
    // such as position and prevPosition, would store each value under the other's name.
    Nrbf::Class entry{"RaceEventEntry",
                      k_library,
                      {{"name", Type::String()},
                       {"totalTime", Primitive::Single},
                       {"lastRaceTime", Primitive::Single},
                       {"splitTime", Primitive::Single},
                       {"position", Primitive::Int32},
                       {"prevPosition", Primitive::Int32},
                       {"isPlayer", Primitive::Boolean},
                       {"inDropZone", Primitive::Boolean},
                       {"isEliminated", Primitive::Boolean},
                       {"carGuid", guid.AsType()},
                       {"racerData", racer.AsType()}}};
    Nrbf::ListClass entries{entry};
    Nrbf::DictionaryClass boosts{boostType, Primitive::Single};
    // Save lists one value for each of these 22 members, in this order. A new field needs a line
    // here, in Save and in Load.
    Nrbf::Class record{"RaceEventSaveData",
                       k_library,
                       {{"RaceEventLeaderboardList", entries.AsType()},
                        {"RaceResultsList", entries.AsType()},
                        {"NumStagesCompleted", Primitive::Int32},
                        {"RaceEventGUID", guid.AsType()},
                        {"RaceTrackOrder", Type(Primitive::Int32).ArrayOf()},
                        {"AIDifficulties", Type(Primitive::Int32).ArrayOf()},
                        {"CoinRewards", Type(Primitive::Int32).ArrayOf(2)},
                        {"m_saveDataFilePath", Type::String()},
                        {"m_playerEntry", entry.AsType()},
                        {"m_currentOpponentEntry", entry.AsType()},
                        {"m_numDriversEliminatedTotal", Primitive::Int32},
                        {"m_numDriversEliminatedLastRound", Primitive::Int32},
                        {"m_totalCoinsAwarded", Primitive::Single},
                        {"m_rewindPipsRemaining", Primitive::Int32},
                        {"m_startingEventRewindPips", Primitive::Int32},
                        {"m_boosts", boosts.AsType()},
                        {"m_boostAppliedStageNumber", Primitive::Int32},
                        {"m_numTimesStartedCurrentStage", Primitive::Int32},
                        {"m_showRacingLineNumStages", Primitive::Int32},
                        {"m_secondsQuitPenalty", Primitive::Single},
                        {"m_currentPenaltyTime", Primitive::Single},
                        {"m_lastBoostApplied", boost.AsType()}}};
};

// Built on first use and kept until the program ends, so the references in Encoder and Decoder and
// the pointers from Classes stay valid.
const Schema& TheSchema() {
    static const Schema s_schema;
    return s_schema;
}

/// Builds the parts of a record's graph. What is shared in memory is one object in the file.
class Encoder {
public:
    template <class Numbers>
    Value Array(Primitive a_type, const Numbers& a_numbers) {
        return graph.AddArray(a_type, {a_numbers.begin(), a_numbers.end()});
    }

    Value Guid(const GUID& a_guid) {
        return graph.AddObject(m_schema.guid, {Array(Primitive::Byte, a_guid.ToByteArray())});
    }

    Value CoinRewards(const std::vector<RaceEventSaveData::CoinRange>& a_rows) {
        std::vector<Value> cells;
        // Rows are laid end to end: {10, 20}, {30, 40} and {50, 60} become six cells with the
        // lengths 3 and 2.
        for (const auto& row : a_rows) cells.insert(cells.end(), row.begin(), row.end());
        return graph.AddArray(Primitive::Int32, {static_cast<int>(a_rows.size()), 2}, std::move(cells));
    }

    // The player's entry is reached through the leaderboard and through m_playerEntry, and both
    // get the same object. A stage result is a copy and becomes an object of its own, though it
    // shares its racer with the original.
    Value Entry(const RaceEventEntry* a_entry) {
        return Shared(a_entry, [this](const RaceEventEntry& a_driver) {
            return graph.AddObject(
                m_schema.entry,
                {graph.AddString(a_driver.name), a_driver.totalTime, a_driver.lastRaceTime, a_driver.splitTime,
                 a_driver.position, a_driver.prevPosition, a_driver.isPlayer, a_driver.inDropZone,
                 a_driver.isEliminated, Guid(a_driver.carGuid), Racer(a_driver.racerData.get())});
        });
    }

    Value Entries(const RaceEventEntries& a_entries) {
        // An empty list is stored as null, as the results are before the first stage.
        if (a_entries.empty()) return {};
        std::vector<Value> items;
        for (const auto& entry : a_entries) items.push_back(Entry(entry.get()));
        return m_schema.entries.Add(graph, std::move(items));
    }

    Value Boosts(const std::optional<RaceEventSaveData::BoostValues>& a_boosts) {
        // Null means that no boost has been taken. A map without pairs is different: a first boost
        // of type Rewind or RacingLine leaves one, and it goes through the dictionary class.
        if (!a_boosts) return {};
        Nrbf::DictionaryClass::Entries pairs;
        for (const auto& [type, value] : *a_boosts) pairs.emplace_back(m_schema.boostType.Add(graph, type), value);
        return m_schema.boosts.Add(graph, pairs);
    }

    Value Boost(const std::optional<BoostData>& a_boost) {
        if (!a_boost) return {};
        const Value label = a_boost->m_boostTypeString ? graph.AddString(*a_boost->m_boostTypeString) : Value();
        return graph.AddObject(m_schema.boost,
                               {label, m_schema.boostType.Add(graph, a_boost->m_boostType), a_boost->m_boostAmount});
    }

    Nrbf::Graph graph;

private:
    // Adds an object the first time its address is seen and returns the same Value from then on. A
    // null pointer gives a null Value. Addresses can serve as keys because the record does not
    // change while Save uses its Encoder.
    template <class T, class Add>
    Value Shared(const T* a_original, Add a_add) {
        // This reference is held while a_add runs, and adding an entry inserts its racer into the
        // same map. Insertion into a std::map leaves references valid; a container that moves its
        // elements would not do.
        Value& added = m_added[a_original];
        if (a_original && added.IsNull()) added = a_add(*a_original);
        return added;
    }

    Value Racer(const RacerData* a_racer) {
        return Shared(a_racer, [this](const RacerData& a_data) {
            std::vector<Value> upgrades;
            for (const auto& upgrade : a_data.UpradeDatas()) {
                upgrades.push_back(graph.AddObject(
                    m_schema.upgrade, {m_schema.upgradeType.Add(graph, upgrade.UpgradeType), upgrade.Level}));
            }
            // A racer without upgrades gets null for the array, and Decoder::Racer then leaves its
            // list empty.
            return graph.AddObject(
                m_schema.racer,
                {graph.AddString(a_data.CarName()), m_schema.drivingStyle.Add(graph, a_data.GetDrivingStyle()),
                 upgrades.empty() ? Value() : graph.AddArray(m_schema.upgrade.AsType(), std::move(upgrades))});
        });
    }

    const Schema& m_schema = TheSchema();
    std::map<const void*, Value> m_added;
};

// A NaN among the times would leave the sorts without a consistent order, and an infinity would
// stay in a total for the rest of the event.
float Finite(const Value& a_value) {
    Require(std::isfinite(a_value.As<float>()), "a number is not finite");
    return a_value.As<float>();
}

template <class T>
std::vector<T> Numbers(const Value& a_array) {
    std::vector<T> numbers;
    for (const Value& item : a_array.AsArray().items) numbers.push_back(item.As<T>());
    return numbers;
}

/// The reverse of Encoder.
class Decoder {
public:
    GUID Guid(const Value& a_value) const {
        const auto bytes = Numbers<std::uint8_t>(a_value.AsObject(m_schema.guid)["m_bytes"]);
        Require(bytes.size() == GUID::N, "a GUID has the wrong length");
        return GUID(bytes);
    }

    static std::vector<RaceEventSaveData::CoinRange> CoinRewards(const Value& a_value) {
        const Nrbf::Array& table = a_value.AsArray(2);
        // The loop reads the items two at a time, so i + 1 has to belong to the same row: 10, 20,
        // 30, 40 become {10, 20} and {30, 40}.
        Require(table.lengths[1] == 2, "the prizes are not pairs");
        std::vector<RaceEventSaveData::CoinRange> rows;
        for (std::size_t i = 0; i < table.items.size(); i += 2)
            rows.push_back({table.items[i].As<int>(), table.items[i + 1].As<int>()});
        return rows;
    }

    // Returns one entry for one saved object, however many fields refer to it. The rules depend on
    // this: RecordTimes finds the player by comparing pointers, and RaceFinished reads through
    // m_playerEntry an elimination that UpdateDropZone set through the leaderboard.
    std::shared_ptr<RaceEventEntry> Entry(const Value& a_value) {
        if (a_value.IsNull()) return nullptr;
        const Nrbf::Object& saved = a_value.AsObject(m_schema.entry);
        auto& entry = m_entries[&saved];
        if (entry) return entry;
        entry = std::make_shared<RaceEventEntry>(
            RaceEventEntry{saved["name"].AsText(), Finite(saved["totalTime"]), Finite(saved["lastRaceTime"]),
                           Finite(saved["splitTime"]), saved["position"].As<int>(), saved["prevPosition"].As<int>(),
                           saved["isPlayer"].As<bool>(), saved["inDropZone"].As<bool>(),
                           saved["isEliminated"].As<bool>(), Guid(saved["carGuid"]), Racer(saved["racerData"])});
        return entry;
    }

    RaceEventEntries Entries(const Value& a_value) {
        const auto items = m_schema.entries.Read(a_value);
        Require(items.size() <= RaceEventSaveData::k_eventEntrySize, "there are too many drivers");
        RaceEventEntries entries;
        for (const Value& item : items) {
            // Entry builds an item once, so both calls here give the same pointer and the count
            // compares identities. A driver listed twice would have each stage's time added twice
            // and hold two places. The null test keeps out empty pointers, which the ranking steps
            // would dereference.
            Require(!item.IsNull() && std::ranges::count(entries, Entry(item)) == 0,
                    "a driver is missing or listed twice");
            entries.push_back(Entry(item));
        }
        return entries;
    }

    std::optional<RaceEventSaveData::BoostValues> Boosts(const Value& a_value) const {
        if (a_value.IsNull()) return std::nullopt;
        RaceEventSaveData::BoostValues boosts;
        for (const auto& [type, value] : m_schema.boosts.Read(a_value))
            boosts[m_schema.boostType.Read(type)] = Finite(value);
        return boosts;
    }

    std::optional<BoostData> Boost(const Value& a_value) const {
        if (a_value.IsNull()) return std::nullopt;
        const Nrbf::Object& saved = a_value.AsObject(m_schema.boost);
        const Value label = saved["m_boostTypeString"];
        return BoostData{m_schema.boostType.Read(saved["m_boostType"]), saved["m_boostAmount"].As<int>(),
                         label.IsNull() ? std::nullopt : std::optional(label.AsText())};
    }

private:
    std::shared_ptr<const RacerData> Racer(const Value& a_value) {
        if (a_value.IsNull()) return nullptr;
        const Nrbf::Object& saved = a_value.AsObject(m_schema.racer);
        auto& racer = m_racers[&saved];
        if (racer) return racer;
        racer = std::make_shared<RacerData>(
            RacerData{saved["m_carName"].AsText(), m_schema.drivingStyle.Read(saved["m_drivingStyle"])});
        // The upgrades are appended after the racer is in the map, so the map holds it as
        // changeable while callers receive it as const.
        if (const Value upgrades = saved["m_upradeDatas"]; !upgrades.IsNull()) {
            for (const Value& item : upgrades.AsArray().items) {
                const Nrbf::Object& upgrade = item.AsObject(m_schema.upgrade);
                racer->m_upradeDatas.push_back(
                    {m_schema.upgradeType.Read(upgrade["UpgradeType"]), upgrade["Level"].As<int>()});
            }
        }
        return racer;
    }

    const Schema& m_schema = TheSchema();
    // The keys are addresses of saved objects, so a Decoder is of use only while the graph being
    // read exists. Load makes one inside the callback.
    std::map<const Nrbf::Object*, std::shared_ptr<RaceEventEntry>> m_entries;
    std::map<const Nrbf::Object*, std::shared_ptr<RacerData>> m_racers;
};

/// Of a level, a boost or a number of rewinds.
constexpr int k_largestAmount = 1000;

bool Within(int a_value, int a_min, int a_max) {
    return a_value >= a_min && a_value <= a_max;
}

// The three tables run in parallel by stage, so their lengths must agree before one count can
// stand for them. NumStagesCompleted may equal that count, which is an event run to its end: with
// 8 stages it may be 0 to 8, but a track index only 0 to 7.
void CheckStages(const RaceEventSaveData& a_record) {
    const int stages = static_cast<int>(a_record.RaceTrackOrder.size());
    Require(std::ssize(a_record.AIDifficulties) == stages && std::ssize(a_record.CoinRewards) == stages,
            "the stage tables differ in length");
    Require(Within(a_record.NumStagesCompleted, 0, stages), "the stage is out of range");
    for (const int track : a_record.RaceTrackOrder) Require(Within(track, 0, stages - 1), "a track is out of range");
    for (const int level : a_record.AIDifficulties)
        Require(Within(level, 0, k_largestAmount), "a level is out of range");
    for (const auto [least, most] : a_record.CoinRewards) {
        Require(RaceEventData::RaceTrackGroup::IsPrizeRange(least, most), "a prize is out of range");
    }
}

void CheckBoosts(const RaceEventSaveData& a_record) {
    // A type that was never taken has the value 0 and passes. Negative values are allowed down to
    // the same limit.
    for (const BoostType type : EnumValues<BoostType>()) {
        Require(std::abs(a_record.BoostValue(type)) <= k_largestAmount, "a boost is out of range");
    }
    for (const int pips : {a_record.RewindPipsRemaining(), a_record.StartingEventRewindPips()}) {
        Require(Within(pips, 0, k_largestAmount), "the rewinds are out of range");
    }
}

void CheckDrivers(const RaceEventSaveData& a_record) {
    const RaceEventEntries& drivers = a_record.RaceEventLeaderboardList;
    const int count = static_cast<int>(drivers.size());
    const auto isListed = [&](const RaceEventEntry* a_entry) {
        return std::ranges::count(drivers, a_entry, &RaceEventEntries::value_type::get) == 1;
    };
    const RaceEventEntry* player = a_record.Player();
    const RaceEventEntry* opponent = a_record.CurrentOpponent();
    // This has to come first. Entries lets no null into the list, so a null player is never found
    // there and an empty leaderboard fails too. That gives drivers.back() below an entry to
    // return.
    Require(isListed(player), "the player is not on the leaderboard");
    Require(!opponent || (opponent != player && isListed(opponent)), "the opponent is not on the leaderboard");
    Require(Within(a_record.NumDriversEliminatedTotal(), 0, count) &&
                Within(a_record.NumDriversEliminatedLastRound(), 0, count),
            "the number of eliminated drivers is out of range");

    // Before the first ranking, positions are -1 and the player is in the last slot, which
    // SetNextOpponent leaves out of its first draw. Afterwards a position is the index plus 1,
    // which SetNextOpponent uses to find the driver ahead.
    const bool isRanked = a_record.NumStagesCompleted > 0;
    Require(isRanked || drivers.back().get() == player, "the player is not in the last slot");
    for (int i = 0; i < count; ++i) {
        const RaceEventEntry& driver = *drivers[i];
        // prevPosition may still be -1 in a ranked record, as the first ranking moves the unranked
        // -1 into it.
        Require(driver.position == (isRanked ? i + 1 : -1) && Within(driver.prevPosition, -1, count),
                "a position is wrong");
        // The flag must agree with m_playerEntry, because UpdateDropZone goes by the flag and
        // RecordTimes by the pointer. The player may lack racer data, as FillLeaderboard creates
        // that entry without it.
        Require(driver.isPlayer == (&driver == player) && (driver.isPlayer || driver.racerData),
                "a driver is malformed");
    }
    // Position 0 is allowed here, unlike in the standings: it marks a driver who did not race.
    for (const auto& result : a_record.RaceResultsList) {
        Require(Within(result->position, 0, count) && Within(result->prevPosition, -1, count),
                "a result's position is wrong");
    }
}

}  // namespace

void RaceEventSaveData::Save() const {
    Encoder add;
    // A braced list is evaluated from left to right, so the leaderboard's entries are in the graph
    // before the player and the opponent refer to them.
    add.graph.root = add.graph.AddObject(TheSchema().record, {add.Entries(RaceEventLeaderboardList),
                                                              add.Entries(RaceResultsList),
                                                              NumStagesCompleted,
                                                              add.Guid(RaceEventGUID),
                                                              add.Array(Primitive::Int32, RaceTrackOrder),
                                                              add.Array(Primitive::Int32, AIDifficulties),
                                                              add.CoinRewards(CoinRewards),
                                                              add.graph.AddString(std::string(m_saveDataFilePath)),
                                                              add.Entry(Player()),
                                                              add.Entry(CurrentOpponent()),
                                                              m_numDriversEliminatedTotal,
                                                              m_numDriversEliminatedLastRound,
                                                              m_totalCoinsAwarded,
                                                              m_rewindPipsRemaining,
                                                              m_startingEventRewindPips,
                                                              add.Boosts(m_boosts),
                                                              m_boostAppliedStageNumber,
                                                              m_numTimesStartedCurrentStage,
                                                              m_showRacingLineNumStages,
                                                              m_secondsQuitPenalty,
                                                              m_currentPenaltyTime,
                                                              add.Boost(m_lastBoostApplied)});
    SaveFile::Write(m_saveDataFilePath, add.graph);
}

std::optional<RaceEventSaveData> RaceEventSaveData::Load(std::string_view a_saveDataFilePath) {
    std::optional<RaceEventSaveData> loaded;
    SaveFile::Read(a_saveDataFilePath, TheSchema().Classes(), [&](const Value& a_root) {
        const Nrbf::Object& saved = a_root.AsObject(TheSchema().record);
        // One Decoder serves the whole record. A second one would build the player and the
        // opponent anew, and they would no longer be the leaderboard's entries.
        Decoder read;
        RaceEventSaveData record(a_saveDataFilePath);
        record.RaceEventLeaderboardList = read.Entries(saved["RaceEventLeaderboardList"]);
        record.RaceResultsList = read.Entries(saved["RaceResultsList"]);
        record.NumStagesCompleted = saved["NumStagesCompleted"].As<int>();
        record.RaceEventGUID = read.Guid(saved["RaceEventGUID"]);
        record.RaceTrackOrder = Numbers<int>(saved["RaceTrackOrder"]);
        record.AIDifficulties = Numbers<int>(saved["AIDifficulties"]);
        record.CoinRewards = Decoder::CoinRewards(saved["CoinRewards"]);
        record.m_playerEntry = read.Entry(saved["m_playerEntry"]);
        record.m_currentOpponentEntry = read.Entry(saved["m_currentOpponentEntry"]);
        record.m_numDriversEliminatedTotal = saved["m_numDriversEliminatedTotal"].As<int>();
        record.m_numDriversEliminatedLastRound = saved["m_numDriversEliminatedLastRound"].As<int>();
        record.m_totalCoinsAwarded = Finite(saved["m_totalCoinsAwarded"]);
        record.m_rewindPipsRemaining = saved["m_rewindPipsRemaining"].As<int>();
        record.m_startingEventRewindPips = saved["m_startingEventRewindPips"].As<int>();
        record.m_boosts = read.Boosts(saved["m_boosts"]);
        record.m_boostAppliedStageNumber = saved["m_boostAppliedStageNumber"].As<int>();
        record.m_numTimesStartedCurrentStage = saved["m_numTimesStartedCurrentStage"].As<int>();
        record.m_showRacingLineNumStages = saved["m_showRacingLineNumStages"].As<int>();
        record.m_secondsQuitPenalty = Finite(saved["m_secondsQuitPenalty"]);
        record.m_currentPenaltyTime = Finite(saved["m_currentPenaltyTime"]);
        record.m_lastBoostApplied = read.Boost(saved["m_lastBoostApplied"]);
        // The checks need the finished record because they compare fields with each other, such as
        // the positions with the number of completed stages.
        CheckStages(record);
        CheckBoosts(record);
        CheckDrivers(record);
        // Set as the last step, so a file that fails on the way leaves it empty and the caller
        // gets nothing rather than half a record.
        loaded = std::move(record);
    });
    return loaded;
}
