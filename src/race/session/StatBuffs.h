#pragma once

#include <functional>

#include "race/drivers/UpgradeType.h"
#include "race/sim/CarStatUpgradesData.h"

class RaceCar;
struct RacerData;

/// What the game's upgrades and boosts add to a car for one race.
namespace StatBuffs {

/// The function gives the stat points that each kind of upgrade adds.
CarStatUpgradesData FromUpgrades(const std::function<int(UpgradeType)>& a_deltaOf);
CarStatUpgradesData OfDriver(const RacerData& a_driver);
CarStatUpgradesData OfPlayer(const RaceCar& a_car);

}  // namespace StatBuffs
