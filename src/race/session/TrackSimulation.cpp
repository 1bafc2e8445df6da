/*
 * Gives race times to the entrants nobody watched, by driving them one after another through the
 * same car simulation as a live race. SimulateRace picks the entries and hands each car to Drive,
 * which runs a batch of steps, stores the time so far and waits for the next frame. Every run
 * takes a number from m_latestRun; a routine that wakes to find a newer number stops without
 * touching the times, the event or the progress flag, which by then belong to the newer run.
 */
#include "race/session/TrackSimulation.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "race/car/RaceCar.h"
#include "race/host/RaceHost.h"
#include "race/session/StatBuffs.h"
#include "race/sim/AICarController.h"
#include "race/track/RaceTrack.h"

REGISTER_TYPE(TrackSimulation);

namespace {

// Kept as a service of the world, so that SimInProgress can be asked without a TrackSimulation at
// hand.
struct RunState {
    bool simInProgress = false;
};

/// Null, with a line in the log, for an entry that lacks a car or a driver.
std::unique_ptr<RaceCarSim> MakeDriver(const RaceEventEntry& a_entry, const RaceTrack& a_track, int a_difficulty) {
    const RaceHost& host = RaceHost::Current();
    const auto record = host.FindCar(a_entry.carGuid);
    const auto* car = record && record->carTemplate ? record->carTemplate->Root().GetComponent<RaceCar>() : nullptr;
    if (!car || !a_entry.racerData) {
        Log::Error("TrackSimulation: the car or driver of \"{0}\" is unknown", a_entry.name);
        return nullptr;
    }
    // Unlike a missing car, a driving style that the AI data lack throws DataError from this
    // constructor.
    auto sim = std::make_unique<AICarController>(a_entry.racerData->GetDrivingStyle(), *host.GetAIData(), a_difficulty);
    CarStatUpgradesData upgrades = StatBuffs::OfDriver(*a_entry.racerData);
    upgrades.m_offroadStatBuff = 0;  // only an opponent who is raced live gets it
    sim->SetupCarSim(*car, a_track.StartCarPosition(), a_track.StartCarRotation(), host.CarConfigData(), upgrades);
    return sim;
}

}  // namespace

void TrackSimulation::Describe(Fields<TrackSimulation>& a_fields) {
    a_fields.Base<Component>().FIELD(m_simulationStepsPerFrame).AfterRead([](const TrackSimulation& a_simulation) {
        if (a_simulation.m_simulationStepsPerFrame < 1) throw DataError("m_simulationStepsPerFrame must be positive");
    });
}

bool TrackSimulation::SimInProgress() {
    return World::Service<RunState>().simInProgress;
}

// A routine cut short by the component's end would not reach the line that clears the flag.
void TrackSimulation::OnDestroy() {
    World::Service<RunState>().simInProgress = false;
}

void TrackSimulation::StartSimulateRace(Handle<RaceTrack> a_track, RaceEventEntries a_entries,
                                        const RaceEventEntry* a_currentOpponent, int a_difficulty) {
    StartRoutine(SimulateRace(a_track, std::move(a_entries), a_currentOpponent, a_difficulty));
}

Routine TrackSimulation::SimulateRace(Handle<RaceTrack> a_track, RaceEventEntries a_entries,
                                      const RaceEventEntry* a_currentOpponent, int a_difficulty) {
    const int run = ++m_latestRun;
    World::Service<RunState>().simInProgress = true;
    m_raceTimes.assign(a_entries.size(), 0.0f);

    for (std::size_t i = 0; i < a_entries.size() && a_track; ++i) {
        const RaceEventEntry& entry = *a_entries[i];
        // The opponent is matched by address, so the caller must pass the very entry that the list
        // points to; an equal copy would be simulated again.
        if (entry.isPlayer || entry.isEliminated || &entry == a_currentOpponent) continue;
        // Set before the car is built, so an entry whose car or driver is unknown keeps the full
        // 600 s and not 0, which marks those left out.
        m_raceTimes[i] = k_timeLimit;
        if (auto driver = MakeDriver(entry, *a_track, a_difficulty)) co_await Drive(run, a_track, std::move(driver), i);
        if (run != m_latestRun) co_return;
    }
    // Without the track the stage has been left, and the times are incomplete.
    if (a_track) SimComplete();
    // Checked again because a listener of SimComplete may have started a new run, whose flag must
    // stay up.
    if (run == m_latestRun) World::Service<RunState>().simInProgress = false;
    co_await NextFrame();
}

Routine TrackSimulation::Drive(int a_run, Handle<RaceTrack> a_track, std::unique_ptr<RaceCarSim> a_carSim,
                               std::size_t a_entryIndex) {
    const auto isDriving = [&sim = *a_carSim] {
        return !sim.CurrentCarState().finishedRace && sim.RaceTimer() < k_timeLimit;
    };
    while (a_run == m_latestRun && a_track && isDriving()) {
        // With steps of 0.02 s, 1000 of them cover 20 s of racing each frame, so a car that never
        // finishes takes about 30 frames.
        for (int step = 0; step < m_simulationStepsPerFrame && isDriving(); ++step) {
            a_carSim->UpdateFullCarSim(Time::k_fixedDelta, *a_track, false, {});
        }
        m_raceTimes[a_entryIndex] = std::min(a_carSim->RaceTimer(), k_timeLimit);
        co_await NextFrame();
    }
    co_await NextFrame();
}
