#pragma once

#include "race/sim/CarStatUpgradesData.h"

class RaceCar;
struct RacerData;

/// What the game's upgrades and boosts add to a car for one race.
namespace StatBuffs {

CarStatUpgradesData OfDriver(const RacerData& a_driver);
CarStatUpgradesData OfPlayer(const RaceCar& a_car);

}  // namespace StatBuffs
