/*
 * Checks how the event and counter save files are read and written, down to single bytes. The
 * fixture plays a small event so that both files exist, and the tests then cut, alter or swap
 * their bytes, or spoil a loaded record and save it again, before loading once more. A load gives
 * a value or nothing, and a file that is refused is set aside under a name ending in .bad. The
 * last two tests pin the byte layout itself, one by searching the event file for member names and
 * one by comparing with counters assembled by hand.
 */
#include <fstream>
#include <functional>

#include "game/SaveFile.h"
#include "game/analytics/Analytics.h"
#include "game/career/CareerTest.h"
#include "support/NrbfBytes.h"
#include "support/ReadBack.h"

namespace {

constexpr const char* k_eventFile = "raceEventSaveData.dat";
constexpr const char* k_countersFile = "analyticsSaveData.dat";

class SaveFiles : public CareerTest {
protected:
    /// Leaves both files, small but with every kind of member in use.
    SaveFiles() {
        // One named opponent and no filling keep the board at two drivers. The small file matters
        // because one test loads it again for each of its bytes, twice over.
        WriteEvent(R"("m_fillOtherOpponentSlots": false, "m_opponents": [
            {"m_carName": "Puffin", "m_upradeDatas": [{"UpgradeType": "Speed", "Level": 3}]}])");
        EnterEvent();
        Record().AddEventBoost({BoostType::Speed, 10});
        PlayStages(1, 40.0f);
        Analytics::CheckLoadDataFile().AddSession();
    }

    // A file that is absent reads as an empty string.
    std::string Bytes(const char* a_name) const { return ReadBack(DataFile(a_name)).value_or(""); }
    /// Unsynced, unlike Files::Write: there are thousands.
    void Put(const char* a_name, std::string_view a_bytes) const {
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // before the next load. Opening it this way also discards the earlier content.
        std::ofstream(DataFile(a_name), std::ios::binary) << a_bytes;
    }

    static bool LoadsEvent() { return RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath).has_value(); }
    static bool LoadsCounters() { return AnalyticsSaveData::Load(Analytics::SaveDataFilePath).has_value(); }
};

TEST_F(SaveFiles, ACutFileIsSetAsideAndNoAlteredByteCrashesTheReader) {
    for (const auto& [name, loads] : {std::pair{k_eventFile, &LoadsEvent}, {k_countersFile, &LoadsCounters}}) {
        const std::string good = Bytes(name);
        // Bytes after the end of the data are ignored, so this longer file still loads.
        Put(name, good + "left over");
        EXPECT_TRUE(loads());
        for (std::size_t at = 0; at < good.size(); ++at) {
            // Each proper prefix is tried, from the empty file up to one byte short. Every one
            // must be refused, which means that no part of the end may be optional.
            Put(name, good.substr(0, at));
            ASSERT_FALSE(loads()) << name << " cut at " << at;
            std::string altered = good;
            // Neither mask is zero, so the byte always changes. Even offsets flip the highest and
            // lowest bits and odd ones flip the lower seven: 0x53 becomes 0xD2 or 0x2C.
            altered[at] = static_cast<char>(altered[at] ^ (at % 2 ? 0x7F : 0x81));
            Put(name, altered);
            ASSERT_EQ(loads(), Files::Exists(DataFile(name))) << name << " altered at " << at;
        }
        EXPECT_TRUE(Files::Exists(DataFile(std::string(name) + ".bad")));
    }
    m_log.TakeErrors();
}

TEST_F(SaveFiles, ARecordThatBreaksTheRulesIsUnreadable) {
    // Each entry pairs a part of the expected log message with a change that breaks one rule. The
    // file stays well formed, so only the check of its content can refuse it. Tracks run from 0 to
    // 4, so 5 is the first bad one, and the prize {9, 1} has its bounds the wrong way round.
    const std::pair<const char*, std::function<void(RaceEventSaveData&)>> cases[] = {
        {"differ in length", [](auto& a_record) { a_record.AIDifficulties.pop_back(); }},
        {"a track is out of range", [](auto& a_record) { a_record.RaceTrackOrder[0] = 5; }},
        {"the stage is out of range", [](auto& a_record) { a_record.NumStagesCompleted = -1; }},
        {"a prize is out of range", [](auto& a_record) { a_record.CoinRewards[1] = {9, 1}; }},
        {"a boost is out of range", [](auto& a_record) { a_record.AddEventBoost({BoostType::Wipers, 1 << 30}); }},
        {"a position is wrong", [](auto& a_record) { a_record.RaceEventLeaderboardList[0]->position = 40; }},
        {"is not on the leaderboard", [](auto& a_record) { a_record.RaceEventLeaderboardList.pop_back(); }}};
    for (const auto& [reason, spoil] : cases) {
        // Starts each case from a good file written by the running event, because the previous
        // case left a spoiled one. The loaded copy is separate, so spoiling it does not touch
        // Record().
        Record().Save();
        auto record = RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath);
        spoil(record.value());
        record->Save();
        EXPECT_FALSE(LoadsEvent());
        EXPECT_TRUE(m_log.Take(reason)) << reason;
    }
    // The counters are a valid file of the same format but hold another type, so the event's
    // loader must turn them down.
    Put(k_eventFile, Bytes(k_countersFile));
    EXPECT_FALSE(LoadsEvent());
    EXPECT_TRUE(m_log.Take("is unreadable"));
}

TEST_F(SaveFiles, AFileCannotChooseWhereItIsWritten) {
    for (const char* name : {k_eventFile, k_countersFile}) {
        std::string bytes = Bytes(name);
        // Changes the first letter of the file name stored inside the data. The length stays the
        // same, so the file still loads, and at() throws if the name is not found.
        bytes.at(bytes.find(name)) = 'X';
        Put(name, bytes);
    }
    // Saving after the load must go to the usual path. Had the stored name been used, a file such
    // as XaceEventSaveData.dat would appear.
    RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath).value().Save();
    AnalyticsSaveData::Load(Analytics::SaveDataFilePath).value().Save();
    for (const std::string name : {k_eventFile, k_countersFile}) {
        EXPECT_FALSE(Files::Exists(DataFile("X" + name.substr(1))));
    }
}

TEST_F(CareerTest, TheBoostsAreNullThenATableWithoutPairsThenPairs) {
    WriteEvent();
    EnterEvent();
    // Reads the file anew on each call.
    const auto file = [this] { return ReadBack(DataFile(k_eventFile)).value(); };
    EXPECT_EQ(file().find("HashSize"), std::string::npos);
    // No Save stands between this call and the check, so adding a boost writes the file by itself.
    // A rewind boost creates the table but puts no pair into it.
    Record().AddEventBoost({BoostType::Rewind, 1});
    EXPECT_NE(file().find("HashSize"), std::string::npos);
    EXPECT_EQ(file().find("KeyValuePairs"), std::string::npos);
    Record().AddEventBoost({BoostType::Braking, 5});
    EXPECT_NE(file().find("KeyValuePairs"), std::string::npos);
    // An amount of 5 is read back as the fraction 0.05.
    EXPECT_EQ(RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath)->BoostValue(BoostType::Braking), 0.05f);
}

/// Counters as another program would write them, from the file's published layout: three registers, two empty lists.
std::string CountersLaidOutByHand() {
    using namespace NrbfBytes;
    constexpr std::int64_t k_lastSession = 639'000'000'000'000'000;
    constexpr std::int64_t k_firstSession = 638'990'000'000'000'000;
    const std::string list = ListName("Register", SaveFile::k_library);
    // Builds the array behind a list. A list with items has room for 4, and one record stands for
    // all the unused places: one item is followed by a run of 3 nulls, two items by a run of 2. An
    // empty list gets an array of length 0 and no such record.
    const auto registers = [](int a_id, int a_count, const std::string& a_refs) {
        const std::string nulls = a_count > 0 ? k_objectNullMultiple256 + std::string(1, char(4 - a_count)) : "";
        return k_binaryArray + I(a_id) + k_shapeSingle + I(1) + I(a_count > 0 ? 4 : 0) + k_classType + S("Register") +
               I(2) + a_refs + nulls;
    };
    // Refers to object 12 for the member names and types instead of repeating them. Object 12 must
    // therefore come earlier in the stream with its full description.
    const auto day = [](int a_id, int a_day, int a_value) {
        return k_classWithId + I(a_id) + I(12) + I(a_day) + I(11) + I(2025) + I(a_value);
    };

    // The root lists 17 member names, then a type code for each, then the extra type details, then
    // the values, all in the same member order. Adding or moving a member means changing all these
    // places and the count. Ids tie the parts together: 1 is the root, 2 the library, 3 to 6 the
    // lists, 7 the path string, 8 to 11 the arrays and 12 to 14 the registers. List 6, for
    // example, points to array 11, which points to registers 13 and 14.
    return Header() + k_binaryLibrary + I(2) + S(SaveFile::k_library) +
           // the root
           k_classWithMembersAndTypes + I(1) + S("AnalyticsSaveData") + I(17) + S("RacesCompletedLifetime") +
           S("RacesCompleted") + S("EventsCompletedLifetime") + S("EventsCompleted") + S("Spender") +
           S("SpendLifetime") + S("Spend") + S("SessionsLifetime") + S("Sessions") + S("LastSessionDate") +
           S("DaysActiveLifetime") + S("CoinsLifeTime") + S("SecondsInGameDay0") + S("m_saveDataFilePath") +
           S("m_firstSessionStartTime") + S("m_day0SessionActive") + S("m_day0SessionStartTime") +
           std::string{k_primitive, k_systemClassType, k_primitive, k_systemClassType, k_primitive,
                       k_primitive, k_systemClassType, k_primitive, k_systemClassType, k_primitive,
                       k_primitive, k_primitive,       k_primitive, k_string,          k_primitive,
                       k_primitive, k_primitive} +
           k_int32 + S(list) + k_int32 + S(list) + k_int32 + k_int32 + S(list) + k_int32 + S(list) + k_dateTime +
           k_int32 + k_int32 + k_double + k_dateTime + k_boolean + k_dateTime + I(2) +
           // its values
           I(7) + k_memberReference + I(3) + I(0) + k_memberReference + I(4) + I(0) + I(0) + k_memberReference + I(5) +
           I(9) + k_memberReference + I(6) + UtcDate(k_lastSession) + I(6) + I(1500) + Raw(5400.25) + k_objectString +
           I(7) + S("/analyticsSaveData.dat") + UtcDate(k_firstSession) + '\0' + Raw(std::int64_t{0}) +
           // the lists
           k_systemClassWithMembersAndTypes + I(3) + S(list) + I(3) + S("_items") + S("_size") + S("_version") +
           std::string{k_classType, k_primitive, k_primitive} + S("Register[]") + I(2) + k_int32 + k_int32 +
           k_memberReference + I(8) + I(1) + I(1) + k_classWithId + I(4) + I(3) + k_memberReference + I(9) + I(0) +
           I(0) + k_classWithId + I(5) + I(3) + k_memberReference + I(10) + I(0) + I(0) + k_classWithId + I(6) + I(3) +
           k_memberReference + I(11) + I(2) + I(2) +
           // their items
           registers(8, 1, k_memberReference + I(12)) + registers(9, 0, "") + registers(10, 0, "") +
           registers(11, 2, k_memberReference + I(13) + k_memberReference + I(14)) +
           // the registers
           k_classWithMembersAndTypes + I(12) + S("Register") + I(4) + S("Day") + S("Month") + S("Year") + S("Value") +
           std::string(4, k_primitive) + std::string(4, k_int32) + I(2) + I(30) + I(11) + I(2025) + I(7) +
           day(13, 29, 4) + day(14, 30, 5) + k_messageEnd;
}

TEST_F(CareerTest, CountersLaidOutByAnotherProgramAreReadAndWrittenTheSameWay) {
    const std::string file = CountersLaidOutByHand();
    ASSERT_TRUE(Files::Write(DataFile(k_countersFile), file));
    const auto counters = AnalyticsSaveData::Load(Analytics::SaveDataFilePath);
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->RacesCompletedLifetime, 7);
    EXPECT_EQ(counters->SessionsLifetime, 9);
    EXPECT_EQ(counters->DaysActiveLifetime, 6);
    EXPECT_EQ(counters->CoinsLifeTime, 1500);
    EXPECT_EQ(counters->SecondsInGameDay0, 5400.25);
    // The list reports its two registers, not the four places of the array behind it.
    ASSERT_EQ(counters->Sessions.size(), 2u);
    EXPECT_EQ(counters->Sessions[1].Day, 30);
    EXPECT_EQ(counters->Sessions[1].Value, 5);
    EXPECT_EQ(counters->RacesCompleted.at(0).Value, 7);
    EXPECT_EQ(counters->LastSessionDate.GetKind(), DateTime::Kind::Utc);

    counters->Save();
    // Equal bytes mean that the writer gives out the same ids, member order and runs of nulls as
    // the layout built by hand.
    EXPECT_EQ(ReadBack(DataFile(k_countersFile)), file);
}

}  // namespace
