#pragma once

#include "engine/core/Handle.h"
#include "race/host/RaceHost.h"

class Game;

/// Answers the race from the game's catalogues and career. Only a stage of an event sees that event's boosts, rewinds
/// and driver level, so a practice time is never boosted.
class GameRaceHost final : public RaceHost {
public:
    explicit GameRaceHost(Game& a_game);

    Asset<const BaseCarConfigData> CarConfigData() const override;
    Asset<const AIData> GetAIData() const override;
    const TrackSurfaceMaterials& GetTrackSurfaceMaterials() const override;

    CarRecord PlayerCar() const override;
    std::optional<CarRecord> FindCar(const GUID& a_guid) const override;
    GUID GetCarGuidByName(std::string_view a_carName) const override;
    int GetTotalStatDeltaAtLevel(UpgradeType a_type, int a_level) const override;
    int GetTotalStatDeltaAtCurrentLevel(const RaceCar& a_car, UpgradeType a_type) const override;

    int RaceDifficulty() const override;
    float GetBoostFactor(BoostType a_type) const override;
    std::optional<EventProgress> GetEventProgress() const override;
    void SaveRewindPips(int a_remaining) override;
    void CountStageStart() override;

    void OpenStageIntroPopup(RaceTrack& a_track) override;
    void OpenRaceScreen() override;

private:
    Handle<Game> m_game;
};
