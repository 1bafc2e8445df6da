#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/assets/AssetLoader.h"
#include "race/drivers/RacerData.h"
#include "race/sim/RaceCarSim.h"
#include "race/track/RaceTrackList.h"

class AIData;
class BaseCarConfigData;
class CarDataList;
class RaceTrack;
class Template;
class UpgradeDataList;

/// Drives computer drivers round a track, unseen and one after another, and logs their times. The S key starts again.
class TrackSimulationTester final : public Component {
public:
    static void Describe(Fields<TrackSimulationTester>& a_fields);

    /// Takes effect at the next S.
    void SetRaceTrackId(const std::string& a_trackID) { m_raceTrackId = a_trackID; }

    /// Replaces the track, and simulates the race once it has arrived.
    Routine LoadTrack(std::string a_trackID);
    Routine SimulateRace();

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnTrackLoaded(const Asset<Template>& a_track);
    /// Cancels the run under way.
    void Begin(Routine a_run);
    Routine SimulateDriver(RacerData a_driver);
    CarStatUpgradesData UpgradesOf(const RacerData& a_driver) const;

    Asset<BaseCarConfigData> m_configData;
    Asset<CarDataList> m_carDataList;
    Asset<UpgradeDataList> m_upgradeDataList;
    Asset<RaceTrackList> m_raceTrackList;
    Asset<AIData> m_aiData;
    std::string m_raceTrackId;
    std::vector<RacerData> m_racerDatas;
    int m_simulationStepsPerFrame = 10;
    int m_aiDifficulty = 1;

    const RaceTrackList::RaceTrackSetup* m_raceTrackSetup = nullptr;
    AssetLoader::LoadHandle<Template> m_trackLoad;
    Handle<RaceTrack> m_raceTrack;
    std::unique_ptr<RaceCarSim> m_carSim;
    bool m_simActive = false;  ///< the current driver has not finished
};
