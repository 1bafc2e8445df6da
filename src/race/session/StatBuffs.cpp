/*
 * Collects the stat points and boost multipliers that a car takes into a race. Both public paths
 * build on FromUpgrades, which asks a function for the points of one upgrade kind at a time. An
 * opponent's levels come from its own data, the player's from the host, and only the player's path
 * adds boosts.
 */
#include "race/session/StatBuffs.h"

#include "engine/core/math/Math.h"
#include "race/drivers/RacerData.h"
#include "race/host/RaceHost.h"

// The wiper buff stays 0 and the multipliers stay 1, so a caller sets on top whatever else it
// needs.
CarStatUpgradesData StatBuffs::FromUpgrades(const std::function<int(UpgradeType)>& a_deltaOf) {
    return {.m_powerStatBuff = a_deltaOf(UpgradeType::Acceleration),
            .m_topSpeedStatBuff = a_deltaOf(UpgradeType::Speed),
            .m_brakingStatBuff = a_deltaOf(UpgradeType::Braking),
            .m_tractionStatBuff = a_deltaOf(UpgradeType::Handling),
            .m_suspensionStatBuff = a_deltaOf(UpgradeType::Bumps),
            .m_offroadStatBuff = a_deltaOf(UpgradeType::Offroad)};
}

CarStatUpgradesData StatBuffs::OfDriver(const RacerData& a_driver) {
    return FromUpgrades([&a_driver](UpgradeType a_type) {
        return RaceHost::Current().GetTotalStatDeltaAtLevel(a_type, a_driver.GetUpgradeLevel(a_type));
    });
}

// The wiper factor joins as whole points while its multiplier stays 1: a factor of 20.7 on base
// wipers of 50 gives 70.
CarStatUpgradesData StatBuffs::OfPlayer(const RaceCar& a_car) {
    const RaceHost& host = RaceHost::Current();
    CarStatUpgradesData data =
        FromUpgrades([&](UpgradeType a_type) { return host.GetTotalStatDeltaAtCurrentLevel(a_car, a_type); });
    data.m_powerBoostMultiplier = host.GetBoostFactor(BoostType::Acceleration);
    data.m_topSpeedBoostMultiplier = host.GetBoostFactor(BoostType::Speed);
    data.m_brakingBoostMultiplier = host.GetBoostFactor(BoostType::Braking);
    data.m_tractionBoostMultiplier = host.GetBoostFactor(BoostType::Handling);
    data.m_suspensionBoostMultiplier = host.GetBoostFactor(BoostType::Bumps);
    data.m_offroadBoostMultiplier = host.GetBoostFactor(BoostType::Offroad);
    // This boost is kept in stat points.
    data.m_wipersStatBuff = TruncateToInt(host.GetBoostFactor(BoostType::Wipers));
    return data;
}
