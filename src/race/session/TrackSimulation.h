#pragma once

#include <memory>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"
#include "race/drivers/RaceEventEntry.h"

class RaceCarSim;
class RaceTrack;

/// Drives an event's other entrants round the stage off screen, a batch of steps each frame, to give them times.
class TrackSimulation final : public Component {
public:
    /// The time of a driver who has not finished by then.
    static constexpr float k_timeLimit = 600.0f;

    static void Describe(Fields<TrackSimulation>& a_fields);

    /// Leaves out the player, the opponent who was raced live, and the eliminated. A new run cancels one under way.
    Routine SimulateRace(Handle<RaceTrack> a_track, RaceEventEntries a_entries, const RaceEventEntry* a_currentOpponent,
                         int a_difficulty);
    void StartSimulateRace(Handle<RaceTrack> a_track, RaceEventEntries a_entries,
                           const RaceEventEntry* a_currentOpponent, int a_difficulty);

    /// By entry; 0 for those that were left out.
    const std::vector<float>& RaceTimes() const { return m_raceTimes; }
    static bool SimInProgress();

    Multicast<> SimComplete;

private:
    void OnDestroy() override;
    Routine Drive(int a_run, Handle<RaceTrack> a_track, std::unique_ptr<RaceCarSim> a_carSim, std::size_t a_entryIndex);

    int m_simulationStepsPerFrame = 1000;
    std::vector<float> m_raceTimes;
    int m_latestRun = 0;
};
