/*
 * Loads a track, then runs each listed driver over it with a car simulation that has no visible
 * car, logging the timer as it goes. Work is done in routines, and Begin lets only the newest one
 * live. LoadTrack requests the track, OnTrackLoaded places it and begins SimulateRace, and that
 * awaits SimulateDriver for one driver after another. The simulation and its active flag are
 * shared members, so two drivers must not run at once.
 */
#include "devtools/testers/TrackSimulationTester.h"

#include <utility>

#include "engine/canvas/events/UIEvents.h"
#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/catalogues/CarDataList.h"
#include "game/catalogues/UpgradeDataList.h"
#include "race/car/RaceCar.h"
#include "race/sim/AICarController.h"
#include "race/sim/AIData.h"
#include "race/sim/BaseCarConfigData.h"
#include "race/track/RaceTrack.h"

REGISTER_TYPE(TrackSimulationTester);

void TrackSimulationTester::Describe(Fields<TrackSimulationTester>& a_fields) {
    a_fields.Base<Component>().FIELD(m_configData).FIELD(m_carDataList).FIELD(m_upgradeDataList);
    a_fields.FIELD(m_raceTrackList).FIELD(m_aiData).FIELD(m_raceTrackId).FIELD(m_racerDatas);
    a_fields.FIELD(m_simulationStepsPerFrame).FIELD(m_aiDifficulty).METHOD(SetRaceTrackId);
    // A missing catalogue stops the component at reading, which is why the code below follows
    // these five without checking them.
    a_fields.AfterRead([](const TrackSimulationTester& a_tester) {
        if (!a_tester.m_configData || !a_tester.m_carDataList || !a_tester.m_upgradeDataList ||
            !a_tester.m_raceTrackList || !a_tester.m_aiData) {
            throw DataError("all five catalogues are needed");
        }
    });
}

void TrackSimulationTester::OnStart() {
    Begin(LoadTrack(m_raceTrackId));
}

void TrackSimulationTester::OnUpdate() {
    if (!Input::Current().WasPressed(Key::S) || UIEvents::Current().AreKeysTaken()) return;
    // m_raceTrack is set only while m_raceTrackSetup is not null, and LoadTrack clears it before
    // it changes the setup, so the second test can follow the pointer. A changed identifier fails
    // that test and loads the new track.
    const bool isLoaded = m_raceTrack && m_raceTrackSetup->TrackID() == m_raceTrackId;
    Begin(isLoaded ? SimulateRace() : LoadTrack(m_raceTrackId));
}

void TrackSimulationTester::Begin(Routine a_run) {
    // Stopping comes first, or the new routine would be stopped along with the old ones.
    StopAllRoutines();
    StartRoutine(std::move(a_run));
}

// The identifier is taken by value because the routine outlives the call, and a reference could
// dangle or change while it is suspended.
Routine TrackSimulationTester::LoadTrack(std::string a_trackID) {
    // The handle is emptied before the old track is destroyed, so no track counts as loaded until
    // the next one arrives, even if the lookup below fails.
    if (const RaceTrack* old = std::exchange(m_raceTrack, nullptr).Get()) old->Object().Destroy();
    m_raceTrackSetup = m_raceTrackList->GetTrackSetup(a_trackID);
    if (!m_raceTrackSetup) {
        Log::Error("TrackSimulationTester: there is no track \"{0}\"", a_trackID);
        co_return;
    }
    // The handle is kept so that OnTrackLoaded can tell the latest load from one it has replaced.
    m_trackLoad = AssetLoader::LoadAddressableAsset<Template>(m_raceTrackSetup->RaceTrackRef(),
                                                              {this, &TrackSimulationTester::OnTrackLoaded});
    co_await NextFrame();
}

void TrackSimulationTester::OnTrackLoaded(const Asset<Template>& a_track) {
    // The loader has logged a failure. A load that a later one has replaced ends here too.
    if (!a_track || !m_raceTrackSetup || a_track != m_trackLoad->asset) return;
    m_raceTrack = a_track->Instantiate(&Object()).GetComponent<RaceTrack>();
    Begin(SimulateRace());
}

Routine TrackSimulationTester::SimulateRace() {
    Log::Warning("Simulate Race. Track : {0}", m_raceTrack->DisplayName());
    // Each driver finishes before the next starts. An unknown car ends only its own driver's turn,
    // and the list goes on.
    for (const RacerData& driver : m_racerDatas) co_await SimulateDriver(driver);
    co_await NextFrame();
}

Routine TrackSimulationTester::SimulateDriver(RacerData a_driver) {
    const RaceCar* car = m_carDataList->GetRaceCarByName(a_driver.CarName());
    if (!car) {
        Log::Error("TrackSimulationTester: there is no car \"{0}\"", a_driver.CarName());
        co_return;
    }
    m_carSim = std::make_unique<AICarController>(a_driver.GetDrivingStyle(), *m_aiData, m_aiDifficulty);
    m_carSim->SetupCarSim(*car, m_raceTrack->StartCarPosition(), m_raceTrack->StartCarRotation(), m_configData,
                          UpgradesOf(a_driver));

    // The first finished lap ends the run. The callback fires from within UpdateFullCarSim, so the
    // inner loop tests the flag too and takes no step past the finish.
    const RaceCarSim::StepListeners listeners{.onFinishedLap = [this] { m_simActive = false; }};
    m_simActive = true;
    while (m_simActive) {
        // Each step advances a fixed time, so the frame rate changes how long the run takes to
        // watch but not the length of a step. At 10 steps a frame, a lap of 1000 steps takes 100
        // frames. The count must be at least 1, or the outer loop never ends.
        for (int step = 0; step < m_simulationStepsPerFrame && m_simActive; ++step) {
            m_carSim->UpdateFullCarSim(Time::k_fixedDelta, *m_raceTrack, false, listeners);
        }
        Log::Info("RaceTimer : {0}", m_carSim->RaceTimer());
        co_await NextFrame();
    }
    Log::Warning("FINISHED! RaceTimer : {0}, Car : {1}, AIType : {2}", m_carSim->RaceTimer(), a_driver.CarName(),
                 a_driver.GetDrivingStyle());
    co_await NextFrame();
}

// Turns the driver's upgrade levels into stat changes. The names on the two sides differ:
// Acceleration feeds power, Handling feeds traction and Bumps feeds suspension.
CarStatUpgradesData TrackSimulationTester::UpgradesOf(const RacerData& a_driver) const {
    const auto buff = [&](UpgradeType a_type) {
        return m_upgradeDataList->GetTotalStatDeltaAtLevel(a_type, a_driver.GetUpgradeLevel(a_type));
    };
    return {.m_powerStatBuff = buff(UpgradeType::Acceleration),
            .m_topSpeedStatBuff = buff(UpgradeType::Speed),
            .m_brakingStatBuff = buff(UpgradeType::Braking),
            .m_tractionStatBuff = buff(UpgradeType::Handling),
            .m_suspensionStatBuff = buff(UpgradeType::Bumps)};
}
