#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Assets.h"
#include "foundation/guid/GUID.h"
#include "race/drivers/UpgradeType.h"

class AIData;
class BaseCarConfigData;
class RaceCar;
class RaceTrack;
class Template;
class TrackSurfaceMaterials;

/// What a race asks of the game around it: catalogues, the event in progress, and screens.
/// The game installs one with World::Install<RaceHost>.
class RaceHost {
public:
    struct CarRecord {
        std::string name;
        GUID guid;
        Asset<Template> carTemplate;  ///< its top object carries a RaceCar
    };

    struct EventProgress {
        int rewindPipsRemaining = 0;
        int racingLineStages = 0;  ///< stages left with the racing-line boost
    };

    virtual ~RaceHost() = default;

    /// Throws when none is installed.
    static RaceHost& Current();

    virtual Asset<const BaseCarConfigData> CarConfigData() const = 0;
    /// Of the chosen difficulty.
    virtual Asset<const AIData> GetAIData() const = 0;
    virtual const TrackSurfaceMaterials& GetTrackSurfaceMaterials() const = 0;

    /// The selected car.
    virtual CarRecord PlayerCar() const = 0;
    virtual std::optional<CarRecord> FindCar(const GUID& a_guid) const = 0;
    virtual GUID GetCarGuidByName(std::string_view a_carName) const = 0;
    virtual int GetTotalStatDeltaAtLevel(UpgradeType a_type, int a_level) const = 0;
    /// At the level that the player has bought for that car.
    virtual int GetTotalStatDeltaAtCurrentLevel(const RaceCar& a_car, UpgradeType a_type) const = 0;

    /// Both are 1 outside an event.
    virtual int RaceDifficulty() const = 0;
    virtual float GetBoostFactor(BoostType a_type) const = 0;
    /// Nothing when no event is in progress.
    virtual std::optional<EventProgress> GetEventProgress() const = 0;
    /// These two change the event's progress and save it. They are called only while there is one.
    virtual void SaveRewindPips(int a_remaining) = 0;
    virtual void CountStageStart() = 0;

    virtual void OpenStageIntroPopup(RaceTrack& a_track) = 0;
    virtual void OpenRaceScreen() = 0;
};
