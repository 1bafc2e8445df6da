/*
 * Supplies race tests with a track, three cars and a race manager that they drive step by step. A
 * test begins a race with one of the Begin calls and then runs it through DriveUntil, which sets
 * the throttle from the player's spin-out risk before each step. Results gather in m_results
 * through the callback that Report makes, so a test can also count how often the manager reported.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "race/PracticeHost.h"
#include "race/session/RaceManager.h"
#include "race/sim/ThrottlePolicy.h"
#include "support/EngineTest.h"

/// A race manager, and a short track on which a car that never lifts spins out. One frame is one fixed step.
class RaceTest : public EngineTest {
protected:
    using Result = RaceManager::RaceResultData;
    static constexpr const char* k_track = "tracks/Hook";
    static constexpr double k_step = 0.02;

    RaceTest() {
        // Members are made before this body runs, so the manager is already spawned when the host
        // is installed and the track and cars are written.
        World::Current().Install<RaceHost>(m_game);
        WriteAsset("scenes/Bare.json", R"({"objects": []})");
        WriteAsset("tracks/Hook.json", R"({"RaceTrack": {"m_trackArtScene": "Bare", "m_trackWidth": 5,
            "m_trackSegments": [{"m_length": 60}, {"m_type": "Corner", "m_radius": 5, "m_angle": 120},
                                {"m_length": 40}, {"m_length": 80}],
            "m_brakeZones": [{"m_startSegmentDistance": 15, "m_finishSegmentIndex": 1, "m_finishSegmentDistance": 4}]}})");
        // The shipped cars and their start-line smoke need the presentation.
        WriteAsset("resources/Wheel_AsphaltStartLeft.json", "{}");
        for (const char* car : {"Pipit", "Kestrel", "Peregrine"}) {
            WriteAsset(Format("cars/{0}.json", car), R"({"RaceCar": {"m_driftPivot": "Body Pivot"}, "children": [
                {"name": "Body Pivot", "MeshRenderer": {"m_mesh": "Cube", "m_material": "materials/CarPaint"}}]})");
        }
        Step();
    }

    // Needs a player car, so call it only once a race has made one.
    RaceCar& Car() const { return *m_race.PlayerCar(); }
    bool Is(RaceState a_state) const { return m_race.CurrentState() == a_state; }
    GUID Guid(const char* a_car) const { return m_game->GetCarGuidByName(a_car); }
    RaceManager::ResultCallback Report() {
        return [this](const Result& a_result) { m_results.push_back(a_result); };
    }

    /// Waits for the track that was asked for, and starts the countdown.
    void Begin() {
        Step(3);
        m_race.ResetRaceAndPlay(true);
    }
    void BeginAlone() {
        m_race.StartRace(k_track, Report());
        Begin();
    }
    void BeginAgainst(const char* a_car) {
        m_race.StartRace(k_track, Guid(a_car), RacerData{.m_drivingStyle = DrivingStyle::Champion}, Report());
        Begin();
    }

    /// False when two minutes pass first.
    bool DriveUntil(const std::function<bool()>& a_done, ThrottlePolicy a_foot = ThrottlePolicy::Careful()) {
        // 6000 steps of 0.02 s are 120 s. The condition is asked before each step, so one that
        // already holds costs no step, and it is asked again at the end, so it must bear
        // repeating.
        for (int step = 0; step < 6000 && !a_done(); ++step) {
            // Set before the step, so that the step runs on the throttle chosen for it. The policy
            // was passed by value, so whatever it remembers starts afresh with each drive.
            m_race.SetThrottleInput(a_foot.Update(Car().GetSpinOutRiskScore(), k_step));
            Step(1, k_step);
        }
        return a_done();
    }
    bool DriveTo(RaceState a_state, ThrottlePolicy a_foot = ThrottlePolicy::Careful()) {
        return DriveUntil([&] { return Is(a_state); }, a_foot);
    }
    bool SpinOut() {
        // A running penalty timer is the sign of a spin-out. The policy that never lifts is what
        // brings one about.
        return DriveUntil([this] { return Car().CurrentCarState().penaltyTimer > 0.0f; }, ThrottlePolicy::FlatOut());
    }
    bool Rewind() {
        m_race.SetRewindTimeState(true);
        // A rewind ends in a new countdown. Asked for during a countdown, this returns at once.
        return DriveTo(RaceState::Countdown);
    }

    std::shared_ptr<PracticeHost> m_game = std::make_shared<PracticeHost>();
    RaceManager& m_race = *Spawn(R"({"template": "race/RaceManager"})").GetComponent<RaceManager>();
    std::vector<Result> m_results;
};
