#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"
#include "game/catalogues/CarDataList.h"
#include "game/catalogues/RaceEventData.h"
#include "game/catalogues/UpgradeDataList.h"
#include "race/sim/RaceCarSim.h"
#include "race/sim/ThrottlePolicy.h"
#include "race/track/RaceTrack.h"

/// Drives the shipped cars round the shipped tracks, with no scene. A car and its upgrades are given as a RacerData.
class ProvingGround {
public:
    struct Lap {
        float seconds = 0.0f;
        int mishaps = 0;            ///< spin-outs and wash-outs
        float leastMargin = 1e30f;  ///< metres from the car's centre to the road's edge; negative is off the road
    };

    ProvingGround();

    const std::vector<std::string>& TrackIds() const { return m_trackIds; }
    const CarDataList& Cars() const { return *m_cars; }
    const UpgradeDataList& Upgrades() const { return *m_upgrades; }

    Lap Drive(const std::string& a_track, ThrottlePolicy a_foot, const CarBaseStats& a_stats,
              const CarStatUpgradesData& a_buffs = {}) const;
    float CarefulSeconds(const std::string& a_track, const RacerData& a_car) const;
    float ComputerSeconds(const std::string& a_track, const RacerData& a_racer, const AIData& a_drivers,
                          int a_level) const;

    /// The careful driver's total over an event, without boosts.
    float CarefulTotal(const RaceEventData& a_event, const RacerData& a_car) const;
    /// The total of the best opponent in one field, which the seed deals.
    float TotalToBeat(const RaceEventData& a_event, const AIData& a_drivers, int a_seed) const;
    /// The car after spending the coins on whichever upgrade is cheapest, again and again.
    RacerData Upgraded(const std::string& a_carName, int a_coins) const;

private:
    Lap Run(RaceCarSim& a_sim, const std::string& a_track, ThrottlePolicy a_foot, const CarBaseStats& a_stats,
            const CarStatUpgradesData& a_buffs) const;
    const CarBaseStats& StatsOf(const RacerData& a_racer) const;
    CarStatUpgradesData BuffsOf(const RacerData& a_racer) const;

    Asset<BaseCarConfigData> m_config = Assets::Require<BaseCarConfigData>("catalogues/CarConfig");
    Asset<CarDataList> m_cars = Assets::Require<CarDataList>("catalogues/Cars");
    Asset<UpgradeDataList> m_upgrades = Assets::Require<UpgradeDataList>("catalogues/Upgrades");
    std::vector<std::string> m_trackIds;
    std::map<std::string, RaceTrack> m_tracks;
};
