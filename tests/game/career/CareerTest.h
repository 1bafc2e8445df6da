/*
 * Gives the career tests a game to drive without a user interface. The constructor swaps in a
 * trimmed scene, WriteEvent may replace the easy catalogue, and Enter or EnterEvent then starts
 * the game on those files. Catalogue changes therefore have to come before entering. From there
 * RecordStage and PlayStages stand in for races.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "support/EngineTest.h"

/// The shipped main scene on easy, without its screens: the test plays their part.
class CareerTest : public EngineTest {
protected:
    // Drops the screens from the shipped scene and writes the rest as this test's own asset, so
    // every later load of the scene finds the short one.
    CareerTest() {
        const Json scene = Assets::ReadJson("scenes/MainScene.json");
        Json::Array objects = *scene["objects"].AsArray();
        std::erase_if(objects, [](const Json& a_object) { return a_object["template"] == Json("ui/Screens"); });
        WriteAsset("scenes/MainScene.json", Json(Json::Object{{"objects", objects}}).Dump());
    }

    /// Starts the game again, as far as the main scene.
    void Enter() {
        Restart();
        ASSERT_TRUE(Scenes::Current().Load("MainScene"));
        TheGame().SetDifficulty(true);
        Step();
    }

    /// Makes the only easy event one of five stages, with these members besides.
    void WriteEvent(const std::string& a_members = R"("m_opponentsCanBeEliminated": true)") {
        WriteAsset("catalogues/EventsEasy.json", R"({"m_raceEventDataList": [{
            "m_name": "Test Cup", "m_guid": "00000000-0000-0000-0000-000000000001", "m_numStagesBeforeDropZone": 1,
            "m_raceTrackGroups": [
                {"m_aiDifficultyLevel": 1, "m_minCoinReward": 100, "m_maxCoinReward": 200,
                 "m_raceTrackIds": ["CloverRun", "MirageFlats"]},
                {"m_aiDifficultyLevel": 4, "m_minCoinReward": 100, "m_maxCoinReward": 101,
                 "m_raceTrackIds": ["CloverRun", "MillpondLoop", "HarvestHill"]}], )" +
                                                     a_members + "}]}");
    }

    void EnterEvent() {
        Enter();
        Career().StartRaceEvent(&FirstEvent());
    }

    /// Records a stage in which the opponents take 50, 51, 52... times a_scale seconds, in leaderboard order.
    static void RecordStage(float a_playerTime, float a_scale = 1.0f) {
        std::vector<float> times;
        float opponentTime = 0.0f;
        for (const auto& driver : Record().RaceEventLeaderboardList) {
            // An eliminated driver gets a zero but keeps a place in the list, so times stay
            // matched to drivers: at scale 0.5 the third one takes 26 seconds whoever is out.
            times.push_back(driver->isEliminated ? 0.0f : (50.0f + static_cast<float>(times.size())) * a_scale);
            if (driver.get() == Record().CurrentOpponent()) opponentTime = times.back();
        }
        Record().RaceFinished(a_playerTime, opponentTime, times);
    }

    static void PlayStages(int a_count, float a_playerTime, float a_scale = 1.0f) {
        for (int i = 0; i < a_count; ++i) {
            RecordStage(a_playerTime, a_scale);
            Career().NextRaceInEvent();
        }
    }

    static Game& TheGame() { return Game::Current(); }
    static RaceEventManager& Career() { return TheGame().GetRaceEventManager(); }
    // Dereferences what the manager gives, so tests start an event before using it.
    static RaceEventSaveData& Record() { return *RaceEventManager::GetRaceEventSaveData(); }
    // The list must not be empty, and which list it is depends on the difficulty chosen.
    static const RaceEventData& FirstEvent() { return TheGame().GetRaceEventDataList().AllDatas().front(); }
    Path DataFile(std::string_view a_name) const { return m_host.DataFolder() / a_name; }
};
