#include <fstream>
#include <functional>

#include "game/analytics/Analytics.h"
#include "game/career/CareerTest.h"

namespace {

constexpr const char* k_eventFile = "raceEventSaveData.dat";
constexpr const char* k_countersFile = "analyticsSaveData.dat";

class SaveFiles : public CareerTest {
protected:
    /// Leaves both files, small but with every kind of member in use.
    SaveFiles() {
        WriteEvent(R"("m_fillOtherOpponentSlots": false, "m_opponents": [
            {"m_carName": "Puffin", "m_upradeDatas": [{"UpgradeType": "Speed", "Level": 3}]}])");
        EnterEvent();
        Record().AddEventBoost({BoostType::Speed, 10});
        PlayStages(1, 40.0f);
        Analytics::CheckLoadDataFile().AddSession();
    }

    std::string Bytes(const char* a_name) const { return Files::Read(DataFile(a_name)).value_or(""); }
    /// Unsynced, unlike Files::Write: there are thousands.
    void Put(const char* a_name, std::string_view a_bytes) const {
        std::ofstream(DataFile(a_name), std::ios::binary) << a_bytes;
    }

    static bool LoadsEvent() { return RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath).has_value(); }
    static bool LoadsCounters() { return AnalyticsSaveData::Load(Analytics::SaveDataFilePath).has_value(); }
};

TEST_F(SaveFiles, ACutFileIsSetAsideAndNoAlteredByteCrashesTheReader) {
    for (const auto& [name, loads] : {std::pair{k_eventFile, &LoadsEvent}, {k_countersFile, &LoadsCounters}}) {
        const std::string good = Bytes(name);
        Put(name, good + "left over");
        EXPECT_TRUE(loads());
        for (std::size_t at = 0; at < good.size(); ++at) {
            Put(name, good.substr(0, at));
            ASSERT_FALSE(loads()) << name << " cut at " << at;
            std::string altered = good;
            altered[at] = static_cast<char>(altered[at] ^ (at % 2 ? 0x7F : 0x81));
            Put(name, altered);
            ASSERT_EQ(loads(), Files::Exists(DataFile(name))) << name << " altered at " << at;
        }
        EXPECT_TRUE(Files::Exists(DataFile(std::string(name) + ".bad")));
    }
    m_log.TakeErrors();
}

TEST_F(SaveFiles, ARecordThatBreaksTheRulesIsUnreadable) {
    const std::pair<const char*, std::function<void(RaceEventSaveData&)>> cases[] = {
        {"differ in length", [](auto& a_record) { a_record.AIDifficulties.pop_back(); }},
        {"a track is out of range", [](auto& a_record) { a_record.RaceTrackOrder[0] = 5; }},
        {"the stage is out of range", [](auto& a_record) { a_record.NumStagesCompleted = -1; }},
        {"a prize is out of range", [](auto& a_record) { a_record.CoinRewards[1] = {9, 1}; }},
        {"a boost is out of range", [](auto& a_record) { a_record.AddEventBoost({BoostType::Wipers, 1 << 30}); }},
        {"a position is wrong", [](auto& a_record) { a_record.RaceEventLeaderboardList[0]->position = 40; }},
        {"is not on the leaderboard", [](auto& a_record) { a_record.RaceEventLeaderboardList.pop_back(); }}};
    for (const auto& [reason, spoil] : cases) {
        Record().Save();
        auto record = RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath);
        spoil(record.value());
        record->Save();
        EXPECT_FALSE(LoadsEvent());
        EXPECT_TRUE(m_log.Take(reason)) << reason;
    }
    Put(k_eventFile, Bytes(k_countersFile));
    EXPECT_FALSE(LoadsEvent());
    EXPECT_TRUE(m_log.Take("is unreadable"));
}

TEST_F(SaveFiles, AFileCannotChooseWhereItIsWritten) {
    for (const char* name : {k_eventFile, k_countersFile}) {
        std::string bytes = Bytes(name);
        bytes.at(bytes.find(name)) = 'X';
        Put(name, bytes);
    }
    RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath).value().Save();
    AnalyticsSaveData::Load(Analytics::SaveDataFilePath).value().Save();
    for (const std::string name : {k_eventFile, k_countersFile}) {
        EXPECT_FALSE(Files::Exists(DataFile("X" + name.substr(1))));
    }
}

}  // namespace
