/*
 * Runs whole races through the manager and checks what comes out of them: results, best times,
 * saved ghosts, the cars and arrows kept from one race to the next, simulated rivals and
 * start-line smoke. A test usually begins a race, drives until RaceOver and then looks at what was
 * reported or written. The best time and the ghost outlive a race, so several tests change the
 * ghost file or the stored time between two races and ask again.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/host/SettingsStore.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "race/RaceTest.h"
#include "race/ghost/BestLaps.h"
#include "race/road/RacingLineArrow.h"
#include "race/session/TrackSimulation.h"
#include "support/ReadBack.h"

TEST_F(RaceTest, WaitsForTheOpponentAndReportsOnce) {
    m_game->event = {.racingLineStages = 0};
    m_game->boostFactor = 2.0f;
    BeginAgainst("Kestrel");
    EXPECT_EQ(m_race.CountdownTimer(), 5.0f);
    EXPECT_EQ(m_game->stageStarts, 1);
    EXPECT_FALSE(m_race.CurrentlyHasRacingLinePowerup());
    EXPECT_EQ(Car().PowerStatRace(), 100.0f);
    ASSERT_TRUE(DriveUntil([this] { return Car().IsFinished(); }));
    // The player is over the line and the opponent is not, so the race has to go on.
    ASSERT_FALSE(m_race.HasOpponentFinishedRace());
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));

    // A pause after the end must lead back to RaceOver without a second report, which the count of
    // results below would show.
    EXPECT_TRUE(m_race.TogglePauseRace());
    EXPECT_FALSE(m_race.TogglePauseRace());
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_TRUE(m_results[0].PlayerWon);
    // Equal to the last digit: the opponent's own time is reported, not an estimate made when the
    // player finished.
    EXPECT_EQ(m_results[0].OpponentCarTime, m_race.AICar()->RaceTimer());
}

TEST_F(RaceTest, TheSameInputsGiveTheSameLapAtAnyFrameRate) {
    std::vector<std::string> laps;
    // At 20 frames a second a frame spans two and a half steps of 0.02 s, while at 144 some frames
    // hold no step at all.
    for (const int rate : {20, 60, 144}) {
        // Seeded again before each race, or the three would draw different random numbers.
        Random::Shared().Seed(7);
        BeginAgainst("Kestrel");
        // Inputs belong to steps, whichever frame those fall in.
        const auto drive = [](RaceManager* a_race) -> Routine {
            for (int step = 0; a_race->CurrentState() != RaceState::RaceOver; ++step) {
                // On for 70 steps of every 90, which is 1.4 s of 1.8 s.
                a_race->SetThrottleInput(step % 90 < 70);
                co_await NextFixedStep();
            }
        };
        // The manager goes in as an argument because a coroutine keeps its arguments, while a
        // capture would live only as long as the lambda, which is gone after this pass of the
        // loop.
        m_race.StartRoutine(drive(&m_race));
        RunFor(40.0, 1.0 / rate);
        ASSERT_TRUE(Is(RaceState::RaceOver));
        const Result& result = m_results.back();
        // A place in the middle of the lap is compared too, so that two laps cannot agree by their
        // times alone.
        const Vec3 place = Car().GhostCarReplayData().Positions()[400];
        laps.push_back(Format("{0} {1} {2} {3}", result.PlayerCarTime, result.OpponentCarTime, place.x, place.z));
    }
    EXPECT_EQ(laps, std::vector(3, laps[0]));
}

TEST_F(RaceTest, KeepsOnlyABetterLapAndSetsAsideAGhostFileItCannotUse) {
    BeginAlone();
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    const float best = Car().RaceTimer();
    // With no earlier best there is nothing to compare with, and the split is infinite.
    EXPECT_TRUE(std::isinf(m_race.PersonalBestTimeSplit()));
    m_race.ResetRace();
    // Ten seconds without minding the throttle, twice the countdown, make the second lap the
    // slower one.
    RunFor(10.0);
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    EXPECT_GT(m_race.PersonalBestTimeSplit(), 0.0f);
    EXPECT_EQ(m_race.GetCurrentTrackBestTime(), best);
    const auto ghost = GhostReplayData::GetTrackGhostData(k_track, 1);
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->Guid(), Guid("Pipit"));
    EXPECT_EQ(ghost->LapTime(), best);
    // The recording ends within about a step of the lap time, so the two are near but need not be
    // equal.
    EXPECT_NEAR(ghost->Times().back(), best, 0.03f);

    const Path file = BestLaps::GhostFile(k_track, 1);
    const std::string whole = ReadBack(file).value();
    // One byte over the size limit. The added spaces leave the JSON valid, so only its size can
    // have it refused.
    const std::string padded = whole + std::string(GhostReplayData::k_maxFileBytes - whole.size() + 1, ' ');
    // A lap time that no lap beats, or one that is not its recording's, would stand as a best that nothing replaces.
    const auto withLapTime = [&whole](float a_seconds) {
        Json json = Json::Parse(whole);
        json.Set("m_lapTime", a_seconds);
        return json.Dump();
    };
    // The rest of a recording of one frame. Its lists match in length, so only the times put
    // before it are at fault.
    const std::string one =
        R"(, "m_positions": [{"x": 0, "y": 0, "z": 0}], "m_rotations": [{"x": 0, "y": 0, "z": 0}], "m_drifts": [0]})";
    for (const std::string& bad :
         {std::string(), std::string("{"), std::string("{}"),
          std::string(R"({"m_times": [1], "m_positions": [], "m_rotations": [], "m_drifts": []})"), padded,
          withLapTime(0.0f), withLapTime(-best), withLapTime(best - 1.0f), withLapTime(best + 1.0f), withLapTime(1e30f),
          R"({"m_times": [0])" + one, R"({"m_times": [1], "m_lapTime": 0)" + one}) {
        // Each bad text takes the place of the ghost, and reading it must give nothing, log it and
        // move it to the ".bad" name with its content unchanged. The path is then free for the
        // next case.
        ASSERT_TRUE(Files::Write(file, bad));
        EXPECT_FALSE(GhostReplayData::GetTrackGhostData(k_track, 1)) << bad.size();
        EXPECT_TRUE(m_log.Take("setting aside the ghost file")) << bad.size();
        EXPECT_FALSE(Files::Exists(file));
        EXPECT_TRUE(ReadBack(file.string() + ".bad") == bad) << bad.size();
    }
    // A lap time 0.01 s off the recording's end is accepted, while one a second off was refused
    // above.
    ASSERT_TRUE(Files::Write(file, withLapTime(best - 0.01f)));
    EXPECT_EQ(GhostReplayData::GetTrackGhostData(k_track, 1)->LapTime(), best - 0.01f);
}

TEST_F(RaceTest, TheBestTimeIsTheKeptGhostsWhateverHappenedBetweenTheTwoWrites) {
    BeginAlone();
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    const float best = Car().RaceTimer();
    const Path file = BestLaps::GhostFile(k_track, 1);
    const std::string ghost = ReadBack(file).value();
    Json older = Json::Parse(ghost);
    // Without this member the lap time has to come from the recording's last frame, which is why
    // such a ghost is compared within 0.03 s and not exactly.
    older.Erase("m_lapTime");
    const std::string olderGhost = older.Dump();
    const std::string key = BestLaps::TimeKey(k_track, 1);

    // Killed once the ghost had landed, an older game kept its former best beside it, much worse. A slower lap that
    // beats only that must not replace the better ghost, whether the ghost holds its time or not.
    SettingsStore::Current().SetFloat(key, 99.0f);
    ASSERT_TRUE(Files::Write(file, olderGhost));
    m_race.ResetRace();
    EXPECT_NEAR(m_race.GetCurrentTrackBestTime(), best, 0.03f);
    RunFor(10.0);
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    EXPECT_GT(m_race.PersonalBestTimeSplit(), 0.0f);
    // The same text as before the race shows that the slower lap wrote nothing over it.
    EXPECT_EQ(ReadBack(file), olderGhost);

    // On a full disk the settings could take a new best while the ghost could not be written.
    ASSERT_TRUE(Files::Write(file, ghost));
    Files::InjectWriteFaults([](Files::WriteStep a_step) { return a_step == Files::WriteStep::Sync; });
    // One second would beat the best easily, so the failed write is all that keeps the old ghost
    // in place.
    RaceManager::RecordBestTrackTimeData(k_track, 1, 1.0f, Car().GhostCarReplayData());
    // Must come before the faults are lifted, or a write still waiting could go through.
    Files::FinishWrites();
    Files::InjectWriteFaults({});
    EXPECT_TRUE(m_log.Take("could not save the ghost"));
    // The opposite of the 99 s above: the stored time is now far better than the ghost, and the
    // ghost's time must still win.
    SettingsStore::Current().SetFloat(key, 1.0f);
    EXPECT_EQ(RaceManager::GetBestTrackTime(k_track, 1), best);
    EXPECT_EQ(ReadBack(file), ghost);
    ASSERT_TRUE(Files::Write(file, olderGhost));
    EXPECT_NEAR(RaceManager::GetBestTrackTime(k_track, 1), best, 0.03f);

    // With no ghost there is no best.
    ASSERT_TRUE(Files::Remove(file));
    EXPECT_EQ(RaceManager::GetBestTrackTime(k_track, 1), RaceManager::k_noBestTime);
}

TEST_F(RaceTest, ARaceStartReadsTheGhostOnlyOnceForEachVersionOfItsFile) {
    BeginAlone();
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    // The ghost must have landed before its text, size and time are taken.
    Files::FinishWrites();
    const float best = Car().RaceTimer();
    const Path file = BestLaps::GhostFile(k_track, 1);
    const std::string ghost = ReadBack(file).value();
    ASSERT_TRUE(GhostReplayData::GetTrackGhostData(k_track, 1));

    // Spoilt in place with its size and time kept, the file is one that was read already: a race start that read it
    // again would set it aside.
    const auto modified = std::filesystem::last_write_time(file);
    // Opened for reading and writing, the file is not cut short: "!" replaces the first byte,
    // which spoils the JSON and keeps the length. The stream closes at the end of this statement,
    // so its write is done before the file's time is put back.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << '!';
    std::filesystem::last_write_time(file, modified);
    m_race.ResetRace();
    EXPECT_EQ(m_race.GetCurrentTrackBestTime(), best);
    EXPECT_FALSE(m_log.Take("setting aside"));

    // A file written anew is read anew.
    Json faster = Json::Parse(ghost);
    // A little faster, so that the old answer and the new one can be told apart.
    faster.Set("m_lapTime", best - 0.01f);
    ASSERT_TRUE(Files::Write(file, faster.Dump()));
    EXPECT_EQ(RaceManager::GetBestTrackTime(k_track, 1), best - 0.01f);
}

TEST_F(RaceTest, SurvivesAMissingTrackAReplacedLoadAndAnUnknownOpponent) {
    m_race.StartRace("tracks/Nowhere", Report());
    // Asking to play a track that did not load must leave the manager idle.
    Begin();
    EXPECT_EQ(m_log.TakeErrors().size(), 2u);
    EXPECT_TRUE(Is(RaceState::Idle));

    // This load is overtaken by the next request before any step has run. Just one track may
    // remain under the manager afterwards.
    m_race.StartRace("tracks/CloverRun", Report());
    // No car file has this name, so the host finds no such car and the race goes ahead without an
    // opponent.
    BeginAgainst("Unheard");
    EXPECT_TRUE(m_log.Take("racing alone"));
    EXPECT_EQ(m_game->introductions, 1);
    EXPECT_EQ(m_race.GetComponentsInChildren<RaceTrack>().size(), 1u);
    // The straights make 180 m. The corner adds 15.7 m, an arc of 120 degrees at 7.5 m, which is
    // its radius plus half the road's width. Two metres fit 97 times into the sum.
    EXPECT_EQ(std::ssize(m_race.GetComponentsInChildren<RacingLineArrow>()), 97);  // 195.7 m
    EXPECT_TRUE(DriveTo(RaceState::RaceOver));
}

TEST_F(RaceTest, TheFirstRacesCarAndArrowsAreMadeWhileItsTrackLoadsSoThatItsStartOnlyPlacesThem) {
    m_race.StartRace(k_track, Report());
    Step(3);
    ASSERT_TRUE(m_race.PlayerCar());
    // A handle and the list of arrows are kept from before the start. Finding the same ones after
    // it shows that the start made none anew.
    const Handle<RaceCar> made = Car();
    const auto arrows = m_race.GetComponentsInChildren<RacingLineArrow>(true);
    EXPECT_EQ(std::ssize(arrows), 97);  // 195.7 m
    EXPECT_TRUE(Is(RaceState::Idle));

    m_race.ResetRaceAndPlay(true);
    EXPECT_EQ(made, m_race.PlayerCar());
    EXPECT_EQ(m_race.GetComponentsInChildren<RacingLineArrow>(), arrows);
    EXPECT_TRUE(Is(RaceState::Countdown));
}

TEST_F(RaceTest, ReusesCarsAndFadesTheOpponentOnlyWhenNear) {
    BeginAgainst("Kestrel");
    // Handles, because they can be asked later whether the car still exists; a plain reference
    // could not.
    const Handle<RaceCar> player = Car();
    const Handle<RaceCar> opponent = m_race.AICar();
    // Only the player's car changes, so the old one must go while the opponent's is used again.
    m_game->car = "Peregrine";
    BeginAgainst("Kestrel");
    Step();
    EXPECT_FALSE(player);
    ASSERT_EQ(opponent, m_race.AICar());

    const auto* paint = opponent->GetComponentInChildren<MeshRenderer>();
    EXPECT_TRUE(paint->IsEnabled());
    // A second into the race the two cars are still close, and the opponent's paint is off. With
    // the player off the throttle for three seconds it draws away and is shown again.
    ASSERT_TRUE(DriveUntil([this] { return Car().RaceTimer() > 1.0f; }));
    EXPECT_FALSE(paint->IsEnabled());
    m_race.SetThrottleInput(false);
    RunFor(3.0);
    EXPECT_TRUE(paint->IsEnabled());
}

TEST_F(RaceTest, SimulatesOnlyTheDriversWhoDidNotRace) {
    BeginAlone();
    const RaceEventEntry driver{.carGuid = Guid("Pipit"), .racerData = std::make_shared<RacerData>()};
    RaceEventEntries entries;
    // The copies share one RacerData, while each has its own flags.
    for (int i = 0; i < 4; ++i) entries.push_back(std::make_shared<RaceEventEntry>(driver));
    // Entry 0 is the player, entry 1 is out and entry 2 is named below as the opponent raced
    // against, which leaves entry 3 to simulate.
    entries[0]->isPlayer = entries[1]->isEliminated = true;
    auto& simulation = *m_race.GetComponent<TrackSimulation>();
    int completed = 0;
    simulation.SimComplete.Add([&completed] { ++completed; });

    simulation.StartSimulateRace(m_race.CurrentTrack(), entries, nullptr, 1);
    // Starting again while a simulation runs replaces it, so completion is announced once and not
    // twice.
    simulation.StartSimulateRace(m_race.CurrentTrack(), entries, entries[2].get(), 1);
    EXPECT_TRUE(TrackSimulation::SimInProgress());
    Step(10);
    EXPECT_FALSE(TrackSimulation::SimInProgress());
    EXPECT_EQ(completed, 1);
    const auto& times = simulation.RaceTimes();
    // Those who are not simulated keep a time of 0.
    EXPECT_EQ(times[0] + times[1] + times[2], 0.0f);
    EXPECT_NEAR(times[3], 13.0f, 5.0f);

    // No car covers 50 km within the time limit, so the simulation must give up and record the
    // limit itself.
    WriteAsset("Endless.json", R"({"RaceTrack": {"m_trackSegments": [{"m_length": 50000}, {}]}})");
    simulation.StartSimulateRace(Spawn(R"({"template": "Endless"})").GetComponent<RaceTrack>(), {entries[3]}, nullptr,
                                 1);
    Step(40);
    // The reference taken earlier now shows the new run, with one time for its single entry.
    EXPECT_EQ(times, std::vector{TrackSimulation::k_timeLimit});
}

TEST_F(RaceTest, PastTheFinishOfATrackThatDoesNotLoopTheCarsAimAtItsEnd) {
    WriteAsset("tracks/Stub.json", R"({"RaceTrack": {"m_trackArtScene": "Bare", "m_trackWidth": 5,
        "m_trackSegments": [{"m_length": 60}, {"m_type": "Corner", "m_radius": 5, "m_angle": 120},
                            {"m_length": 40}, {"m_length": 6}]}})");
    m_race.StartRace("tracks/Stub", Guid("Kestrel"), RacerData{.m_drivingStyle = DrivingStyle::Champion}, Report());
    Begin();
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    // The last segment is the 6 m one after the finish.
    const int runOff = m_race.CurrentTrack()->NumTrackSegments() - 1;
    // Three more seconds, long enough to run past those 6 m. Neither car may start to track
    // segment 0 again.
    for (int step = 0; step < 150; ++step) {
        Step(1, k_step);
        for (const RaceCar* car : {&Car(), m_race.AICar()}) {
            ASSERT_EQ(car->CurrentCarState().currentTrackingSegmentIndex, runOff) << car->Object().Name() << step;
        }
    }
}

TEST_F(RaceTest, TheStartLineSmokeIsOfEachTracksOwnSurface) {
    for (const char* surface : {"Asphalt", "Dirt"}) {
        // Doubled braces come out as single ones, and {0} takes the surface, so each effect can be
        // told by its name.
        WriteAsset(Format("resources/Wheel_{0}StartLeft.json", surface), Format(R"({{"name": "{0}Start"}})", surface));
    }
    // This car gets named wheels under its body, which the fixture's plain cube lacks.
    WriteAsset("cars/Pipit.json", R"({"RaceCar": {"m_driftPivot": "Body Pivot"}, "children": [{"name": "Body Pivot",
        "children": [{"name": "Pipit", "children": [{"name": "VisualWheels", "children": [
            {"name": "WheelFL"}, {"name": "WheelFR"}, {"name": "WheelRL"}, {"name": "WheelRR"}]}]}]}]})");
    WriteAsset("tracks/Dusty.json", R"({"RaceTrack": {"m_trackArtScene": "Bare", "m_trackWidth": 5,
        "m_defaultSurface": "Dirt", "m_trackSegments": [{"m_length": 60}, {"m_length": 40}]}})");
    const auto smoke = [this] {
        std::vector<std::string> names;
        for (const Transform* part : Car().GetComponentsInChildren<Transform>(true)) {
            // Instances carry "(Clone)" after the name of their template.
            if (part->Object().Name().ends_with("Start(Clone)")) names.push_back(part->Object().Name());
        }
        return names;
    };
    m_race.StartRace("tracks/Dusty", Report());
    Begin();
    RunFor(0.5);
    EXPECT_EQ(smoke(), std::vector<std::string>{"DirtStart(Clone)"});
    BeginAlone();
    RunFor(0.5);
    // One name and no more: no dirt smoke may be left from the race before.
    EXPECT_EQ(smoke(), std::vector<std::string>{"AsphaltStart(Clone)"});
}
