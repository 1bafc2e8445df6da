#pragma once

#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "game/catalogues/CarDataList.h"
#include "game/catalogues/RaceEventData.h"
#include "game/catalogues/UpgradeDataList.h"

class AIData;
class BaseCarConfigData;
class CurrencyManager;
class FTUEManager;
class RaceCar;
class RaceEventManager;
class RaceManager;
class RaceTrackList;
class TrackSimulation;
class TrackSurfaceMaterials;
class UIData;

/// The root of the main scene: the way to its managers and catalogues, and the keeper of the selected car, the
/// difficulty and the upgrade levels. An accessor throws NullReferenceError for a manager that the scene lacks.
class Game : public Component {
public:
    static constexpr std::string_view k_playerCarPrefsKey = "PlayerCar";
    static constexpr std::string_view k_isEasyDifficultyModePrefsKey = "EasyDifficulty";

    static void Describe(Fields<Game>& a_fields);

    /// Null without a main scene.
    static Game* Instance();
    /// Throws NullReferenceError without a main scene.
    static Game& Current();
    /// The device's clock; no server is asked.
    static DateTime ServerUtcDateTime();
    static bool IsTabletDevice();

    FTUEManager& FtueManager() const;
    RaceManager& GetRaceManager() const;
    RaceEventManager& GetRaceEventManager() const;
    CurrencyManager& GetCurrencyManager() const;
    TrackSurfaceMaterials& GetTrackSurfaceMaterials() const;
    TrackSimulation& GetTrackSimulation() const;
    const CarDataList& GetCarDataList() const { return *m_carDataList; }
    const RaceTrackList& GetRaceTrackList() const { return *m_raceTrackList; }
    const UpgradeDataList& GetUpgradeDataList() const { return *m_upgradeDataList; }
    const BaseCarConfigData& CarConfigData() const { return *m_carConfigData; }
    const UIData& GetUIData() const { return *m_uiData; }
    /// Both are the current difficulty's.
    const RaceEventDataList& GetRaceEventDataList() const { return *m_raceEventDataList; }
    const AIData& GetAIData() const { return *m_aiData; }

    static bool IsEasyDifficulty();
    void SetDifficulty(bool a_isEasy);
    void SetDifficultyFromPlayerPrefs();

    /// Null only after SetPlayerCar with a GUID that no car has.
    const CarData* PlayerCar() const { return m_playerCar; }
    /// The opponents' cars that are now on the track, or null.
    const CarData* GhostCar() const { return m_ghostCar; }
    const CarData* AICar() const { return m_aiCar; }
    void SetPlayerCar(const GUID& a_carGuid);
    void SetGhostCar(const CarData* a_car) { m_ghostCar = a_car; }
    void SetAICar(const CarData* a_car) { m_aiCar = a_car; }

    /// 1 for a stat that has not been upgraded. A stored level that the upgrade table does not have reads as the
    /// nearest one that it has.
    int GetUpgradeLevel(std::string_view a_carName, UpgradeType a_type) const;
    int GetUpgradeLevel(const CarData& a_car, UpgradeType a_type) const;
    int GetUpgradeLevel(const RaceCar& a_car, UpgradeType a_type) const;
    int GetCurrentCarUpgradeLevel(UpgradeType a_type) const;
    int GetCurrentCarNumUpgrades() const;
    /// Checks neither coins nor the highest level.
    void UpgradeCar(const CarData& a_car, UpgradeType a_type);
    void UpgradeCurrentCar(UpgradeType a_type);
    int GetTotalStatDeltaAtCurrentLevel(const CarData& a_car, UpgradeType a_type) const;
    int GetTotalStatDeltaAtCurrentLevel(const RaceCar& a_car, UpgradeType a_type) const;
    int GetPlayerCarStatWithUpgrades(const CarData& a_car, UpgradeType a_type) const;
    int GetCurrentPlayerCarStatWithUpgrades(UpgradeType a_type) const;

    /// Ahead of the scene's other components, which look it up.
    int ExecutionOrder() const override { return -100; }

    Multicast<> OnCarUpgraded;
    Multicast<> OnGameDifficultySet;

private:
    friend class GameRaceHost;

    void OnCreate() override;
    void CheckCatalogues() const;
    void CheckEvent(const RaceEventData& a_event) const;
    const CarData& SelectedCar() const;

    Asset<RaceEventDataList> m_raceEventDataListEasy;
    Asset<RaceEventDataList> m_raceEventDataListHard;
    Asset<AIData> m_aiDataEasy;
    Asset<AIData> m_aiDataHard;
    Handle<FTUEManager> m_ftueManager;
    Handle<RaceManager> m_raceManager;
    Handle<RaceEventManager> m_raceEventManager;
    Handle<CurrencyManager> m_currencyManager;
    Asset<CarDataList> m_carDataList;
    Asset<RaceTrackList> m_raceTrackList;
    Asset<UpgradeDataList> m_upgradeDataList;
    Asset<BaseCarConfigData> m_carConfigData;
    Asset<UIData> m_uiData;
    Handle<TrackSurfaceMaterials> m_trackSurfaceMaterials;
    Handle<TrackSimulation> m_trackSimulation;
    std::string m_startingPlayerCar;

    const CarData* m_playerCar = nullptr;
    const CarData* m_ghostCar = nullptr;
    const CarData* m_aiCar = nullptr;
    Asset<RaceEventDataList> m_raceEventDataList;
    Asset<AIData> m_aiData;
};
