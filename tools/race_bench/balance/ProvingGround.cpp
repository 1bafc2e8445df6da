/*
 * Loads the tracks, cars and upgrades from the catalogues and times single cars round single
 * tracks in fixed steps of the simulation. Each lap goes through Run, which steps a simulation
 * that its caller has just made, so nothing in it carries over from one lap to the next. The event
 * totals add up such laps, and Upgraded turns a number of coins into the car that they can buy.
 */
#include "race_bench/balance/ProvingGround.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/time/Clock.h"
#include "game/career/RaceEventSaveData.h"
#include "race/car/RaceCar.h"
#include "race/session/StatBuffs.h"
#include "race/sim/AICarController.h"
#include "race/track/RaceTrackList.h"

namespace {

// Ends the lap of a car that never finishes. Such a lap is returned like any other, with about 180
// s as its time.
constexpr float k_giveUpSeconds = 180.0f;

// Works in plan, from x and z, so height does not count. In a corner whose middle radius is 20 m,
// a car 23 m from the centre is 3 m off the middle; on a straight, the offset is projected on the
// direction from the start position to the right edge.
float MetresFromTheMiddle(const RaceTrackSegment& a_segment, Vec3 a_point) {
    const auto fromAbove = [](Vec3 a_vector) { return Vec2(a_vector.x, a_vector.z); };
    if (a_segment.IsCorner()) {
        return std::abs(glm::length(fromAbove(a_point - a_segment.CornerCentre())) - a_segment.RadiusTrackMiddle());
    }
    const Vec2 across = glm::normalize(fromAbove(a_segment.TrackRightStartEdge() - a_segment.StartPosition()));
    return std::abs(glm::dot(fromAbove(a_point - a_segment.StartPosition()), across));
}

}  // namespace

ProvingGround::ProvingGround() {
    const auto list = Assets::Require<RaceTrackList>("catalogues/Tracks");
    for (const auto& [id, address] : list->RaceTrackSetups()) {
        m_trackIds.push_back(id);
        DataReader(Assets::ReadJson(address + ".json"), address).Member("RaceTrack").ReadInto(m_tracks[id]);
    }
}

ProvingGround::Lap ProvingGround::Run(RaceCarSim& a_sim, const std::string& a_track, ThrottlePolicy a_foot,
                                      const CarBaseStats& a_stats, const CarStatUpgradesData& a_buffs) const {
    const RaceTrack& track = m_tracks.at(a_track);
    a_sim.SetupCarSim(a_stats, track.StartCarPosition(), track.StartCarRotation(), m_config, a_buffs);
    const CarStateData& car = a_sim.CurrentCarState();
    Lap lap;
    while (!car.finishedRace && a_sim.RaceTimer() < k_giveUpSeconds) {
        const float penaltyBefore = car.penaltyTimer;
        a_sim.UpdateFullCarSim(Clock::k_fixedDeltaTime, track, a_foot.Throttle(), {});
        a_foot.Update(a_sim.GetSpinOutRiskScore(), Clock::k_fixedDeltaTime);
        // Counts only rises of the penalty timer, so a penalty that runs down over many steps is
        // one mishap.
        if (car.penaltyTimer > penaltyBefore) ++lap.mishaps;
        const float offset = MetresFromTheMiddle(*track.GetTrackSegment(car.currentSegmentIndex), car.physicsPosition);
        // On a road 8 m wide, 1.5 m off the middle leaves 4 - 1.5 = 2.5 m, and 5 m off gives -1 m.
        lap.leastMargin = std::min(lap.leastMargin, track.TrackWidth() / 2.0f - offset);
    }
    lap.seconds = a_sim.RaceTimer();
    return lap;
}

const CarBaseStats& ProvingGround::StatsOf(const RacerData& a_racer) const {
    const CarData* car = m_cars->FindByName(a_racer.CarName());
    if (!car) throw DataError(Format("there is no car named {0}", a_racer.CarName()));
    return car->GetRaceCar();
}

CarStatUpgradesData ProvingGround::BuffsOf(const RacerData& a_racer) const {
    return StatBuffs::FromUpgrades([&](UpgradeType a_type) {
        return m_upgrades->GetTotalStatDeltaAtLevel(a_type, a_racer.GetUpgradeLevel(a_type));
    });
}

ProvingGround::Lap ProvingGround::Drive(const std::string& a_track, ThrottlePolicy a_foot, const CarBaseStats& a_stats,
                                        const CarStatUpgradesData& a_buffs) const {
    RaceCarSim sim;
    return Run(sim, a_track, a_foot, a_stats, a_buffs);
}

float ProvingGround::CarefulSeconds(const std::string& a_track, const RacerData& a_car) const {
    return Drive(a_track, ThrottlePolicy::Careful(), StatsOf(a_car), BuffsOf(a_car)).seconds;
}

float ProvingGround::ComputerSeconds(const std::string& a_track, const RacerData& a_racer, const AIData& a_drivers,
                                     int a_level) const {
    AICarController sim(a_racer.GetDrivingStyle(), a_drivers, a_level);
    // It works its own throttle, whatever foot it is given.
    return Run(sim, a_track, ThrottlePolicy::FlatOut(), StatsOf(a_racer), BuffsOf(a_racer)).seconds;
}

float ProvingGround::CarefulTotal(const RaceEventData& a_event, const RacerData& a_car) const {
    float total = 0.0f;
    for (int stage = 0; stage < a_event.NumStages(); ++stage) {
        total += CarefulSeconds(*a_event.GetTrackIdAtIndex(stage), a_car);
    }
    return total;
}

float ProvingGround::TotalToBeat(const RaceEventData& a_event, const AIData& a_drivers, int a_seed) const {
    Random& random = Random::Shared();
    random.Seed(a_seed);
    const auto anyOf = [&random](const auto& a_choices) {
        return a_choices[random.Range(0, static_cast<int>(a_choices.size()))];
    };
    std::vector<RacerData> field = a_event.Opponents();
    // An event that lists no opponents gets a dealt field even when it does not ask for one, as
    // there would be nobody to beat. One place in the entry is left for the player.
    const bool fillsSlots = a_event.FillOtherOpponentSlots() || field.empty();
    while (fillsSlots && std::ssize(field) < RaceEventSaveData::k_eventEntrySize - 1) {
        field.push_back(
            {.m_carName = anyOf(m_cars->GetAllCarNames()), .m_drivingStyle = anyOf(EnumValues<DrivingStyle>())});
    }

    float best = std::numeric_limits<float>::infinity();
    for (const RacerData& racer : field) {
        float total = 0.0f;
        for (const auto& group : a_event.RaceTrackGroups()) {
            for (const std::string& track : group.m_raceTrackIds) {
                total += ComputerSeconds(track, racer, a_drivers, group.m_aiDifficultyLevel);
            }
        }
        best = std::min(best, total);
    }
    return best;
}

RacerData ProvingGround::Upgraded(const std::string& a_carName, int a_coins) const {
    const std::vector<UpgradeData>& tables = m_upgrades->UpgradeDatas();
    RacerData car{.m_carName = a_carName};
    for (const UpgradeData& table : tables) car.m_upradeDatas.push_back({table.GetUpgradeType(), 1});
    // Buys one level a pass. With 500 coins, and levels priced 100 then 200, its last, in one
    // table and 150 then 300 in another, it buys at 100, 150 and 200 and stops with 50 left.
    while (true) {
        int* cheapest = nullptr;
        int price = 0;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            int& level = car.m_upradeDatas[i].Level;
            const int cost = tables[i].GetUpgradeCost(level + 1);
            // A negative cost is taken to mean that the table has no next level. Of equal costs,
            // the table listed first wins.
            if (cost < 0 || (cheapest && cost >= price)) continue;
            cheapest = &level;
            price = cost;
        }
        // When the cheapest level is too dear, so are the others. The search also ends when no
        // table has a level left, which is how the largest budget buys everything.
        if (!cheapest || price > a_coins) return car;
        a_coins -= price;
        ++*cheapest;
    }
}
