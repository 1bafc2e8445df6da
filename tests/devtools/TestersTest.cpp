/*
 * Runs the developer scenes and test rigs and judges them mostly by what they log. The simulation
 * tests spawn a rig of three racers from JSON, step frames, and read the finish lines that a log
 * listener gathers into m_finishes. The other tests load a scene or spawn one component, then look
 * at the live race, at the controls shown or at the errors left behind.
 */
#include <gmock/gmock.h>

#include "app/setup/Launch.h"
#include "devtools/DevToolsTest.h"
#include "devtools/DeveloperTools.h"
#include "devtools/samples/DemoScrollRect.h"
#include "devtools/testers/TrackSimulationTester.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/UISprite.h"
#include "engine/canvas/text/Text.h"
#include "race/car/RaceCar.h"
#include "race/session/RaceManager.h"
#include "race/track/RaceTrack.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Testers : public DevToolsTest {
protected:
    // The racers are a stock Pipit, a_secondCar and a Pipit with two upgrades, so finishes 0 and 2
    // compare the same car without and with upgrades. The names are pasted into the JSON
    // unescaped, so they must hold no quotes or backslashes.
    TrackSimulationTester& SpawnSimulation(const std::string& a_track, const std::string& a_secondCar = "Kestrel") {
        return *Spawn(R"({"TrackSimulationTester": {
            "m_configData": "catalogues/CarConfig", "m_carDataList": "catalogues/Cars", "m_aiData": "catalogues/AIHard",
            "m_upgradeDataList": "catalogues/Upgrades", "m_raceTrackList": "catalogues/Tracks",
            "m_simulationStepsPerFrame": 100, "m_raceTrackId": ")" +
                      a_track + R"(", "m_racerDatas": [
                {"m_carName": "Pipit", "m_drivingStyle": "Average"}, {"m_carName": ")" +
                      a_secondCar + R"("},
                {"m_carName": "Pipit", "m_drivingStyle": "Average",
                 "m_upradeDatas": [{"UpgradeType": "Acceleration", "Level": 5}, {"UpgradeType": "Handling", "Level": 5}]}]}})")
                    .GetComponent<TrackSimulationTester>();
    }

    static constexpr std::string_view k_finished = "FINISHED! RaceTimer : ";

    // Declared before the listener on purpose: members are destroyed in reverse order, so the
    // callback goes before the vector it fills.
    std::vector<std::string> m_finishes;
    Log::Listener m_listener{[this](LogLevel, std::string_view a_line) {
        // What follows the prefix begins with the time, so std::stof can read the number and stop
        // at the text after it.
        if (a_line.starts_with(k_finished)) m_finishes.emplace_back(a_line.substr(k_finished.size()));
    }};
};

TEST_F(Testers, EveryListedSceneStartsCleanly) {
    for (const DeveloperScene& scene : k_developerScenes) {
        // The order matters: services and tools go into the restarted application before the scene
        // loads, and errors are taken within each pass so that a failure names its own scene.
        Restart();
        InstallServices(*m_application);
        StartDeveloperTools(*m_application);
        EXPECT_TRUE(Scenes::Current().Load(std::string(scene.name)));
        RunFor(1.5);
        EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty()) << scene.name;
    }
}

TEST_F(Testers, SimulationTimesEachDriverOnceThoughRestartedMidway) {
    SpawnSimulation("CloverRun");
    Step(6);
    // S starts the simulation over after 6 frames of 100 steps. The exact list of three below then
    // shows that the abandoned run adds no finishes.
    Hit(Key::S);
    RunFor(3);
    ASSERT_THAT(m_finishes,
                ElementsAre(EndsWith(", Car : Pipit, AIType : Average"), HasSubstr("Kestrel"), HasSubstr("Pipit")));
    EXPECT_GT(std::stof(m_finishes[2]), 10.0f);
    EXPECT_LT(std::stof(m_finishes[2]), std::stof(m_finishes[0]));
}

TEST_F(Testers, SimulationLogsAnUnknownTrackOrCarAndChangesTrack) {
    TrackSimulationTester& tester = SpawnSimulation("Nowhere", "Dodo");
    Step(3);
    EXPECT_TRUE(m_log.Take("there is no track \"Nowhere\""));

    for (const char* track : {"CloverRun", "RedMesa"}) {
        tester.SetRaceTrackId(track);
        Hit(Key::S);
        RunFor(3);
    }
    EXPECT_TRUE(m_log.Take("there is no car \"Dodo\""));
    EXPECT_TRUE(m_log.Take("Simulate Race. Track : Red Mesa"));
    // Two runs with two finishing Pipits each give 4; Dodo adds none. The single RaceTrack under
    // the tester shows that a new track replaces the one before.
    EXPECT_EQ(m_finishes.size(), 4u);
    EXPECT_EQ(tester.GetComponentsInChildren<RaceTrack>(true).size(), 1u);
}

TEST_F(Testers, TrackTesterRacesOnTheScenesTrack) {
    InstallServices(*m_application);
    Scenes::Current().Load("Track Tester");
    RunFor(1);
    RaceManager& race = *Scenes::Current().FindComponent<RaceManager>();
    ASSERT_EQ(race.CurrentTrack(), Scenes::Current().FindComponent<RaceTrack>());

    // The track's intro popup starts the race, and the throttle key drives the player's car.
    Tap("RACE");
    // The key is pressed but not released, so the throttle stays down for the whole 12 seconds.
    Send(KeyInput{Key::Space, true});
    RunFor(12);
    ASSERT_TRUE(race.PlayerCar() && race.AICar());
    EXPECT_GT(race.PlayerCar()->TrackDistance(), 20.0f);
    EXPECT_GT(race.AICar()->TrackDistance(), 20.0f);
}

TEST_F(Testers, TrackTesterNeedsATrack) {
    Spawn(R"({"TrackTester": {}})");
    Step();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("No RaceTrack found in the scene."));
}

TEST_F(Testers, SamplesKeepWhatARowLacksAndFollowTheToggle) {
    Scenes::Current().Load("UI Samples");
    RunFor(1.5);
    EXPECT_TRUE(m_log.Take("Ignoring goto screen request None!"));

    auto& item = *Scenes::Current().FindComponent<DemoScrollRectItem>();
    const Image& picture = *item.Object().FindChild("Picture")->GetComponent<Image>();
    // Taken before any row is set, to compare with after the refreshes.
    const auto icon = picture.GetSprite();
    ASSERT_TRUE(icon);
    item.Init(std::make_shared<std::vector<KelvoGameInfo>>(std::vector<KelvoGameInfo>{{"Bare"}, {"", "cars/Puffin"}}));
    // Indices 0 and 1 are the rows; 2 and -1 lie just outside the list at either end, and must
    // leave the item as it was rather than read beyond the vector.
    for (const int index : {0, 1, 2, -1}) item.RefreshData(index);
    EXPECT_EQ(item.GetComponentInChildren<Text>()->GetText(), "Bare");
    EXPECT_EQ(picture.GetSprite(), icon);

    for (const char* sprite : {"check", "cross"}) {
        Click(Middle("Toggle"));
        EXPECT_EQ(Get<Image>("State").GetSprite(), Assets::Require<UISprite>(sprite));
    }
}
