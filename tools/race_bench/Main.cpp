// race_bench: times one frame's batch of the off-screen simulation on every listed track.
// Fails when one is too slow or allocates.
// race_bench balance: prints how tracks, cars, drivers and events compare. Fails when a rule of the balance is broken.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time/Clock.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Assets.h"
#include "race/sim/AICarController.h"
#include "race/track/RaceTrack.h"
#include "race/track/RaceTrackList.h"
#include "race_bench/balance/BalanceReport.h"

namespace {

constexpr int k_ticks = 1000;
constexpr int k_tries = 20;
constexpr double k_budgetMilliseconds = 4.0;

std::size_t g_allocations = 0;

bool Measure(const TrackReference& a_address) {
    RaceTrack track;
    DataReader(Assets::ReadJson(a_address + ".json"), a_address).Member("RaceTrack").ReadInto(track);
    const auto config = Assets::Require<BaseCarConfigData>("catalogues/CarConfig");
    const auto drivers = Assets::Require<AIData>("catalogues/AIHard");

    double best = std::numeric_limits<double>::infinity();
    std::size_t allocations = 0;
    for (int attempt = 0; attempt < k_tries; ++attempt) {
        AICarController car(DrivingStyle::Champion, *drivers, 3);
        car.SetupCarSim({}, track.StartCarPosition(), track.StartCarRotation(), config, {});
        const std::size_t before = g_allocations;
        const auto start = std::chrono::steady_clock::now();
        for (int tick = 0; tick < k_ticks; ++tick) car.UpdateFullCarSim(Clock::k_fixedDeltaTime, track, false, {});
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        allocations += g_allocations - before;
        best = std::min(best, taken.count());
    }
    std::cout << Format("{0}: {1:F2} ms, {2} allocations\n", a_address, best, allocations);
    return best <= k_budgetMilliseconds && allocations == 0;
}

bool MeasureAllTracks() {
    bool withinBudget = true;
    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks");
    for (const auto& setup : tracks->RaceTrackSetups()) withinBudget &= Measure(setup.RaceTrackRef());
    return withinBudget;
}

bool ReportBalance() {
    HeadlessHost host({});
    const Application application(host);
    BalanceReport report(std::cout);
    report.Tracks();
    report.Upgrades();
    report.Cars();
    report.DriverLevels();
    report.Careers();
    report.Verdicts();
    const std::vector<std::string> faults = report.Faults();
    for (const std::string& fault : faults) std::cerr << "Out of balance: " << fault << '\n';
    return faults.empty();
}

}  // namespace

void* operator new(std::size_t a_size) {
    ++g_allocations;
    if (void* memory = std::malloc(a_size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* a_memory) noexcept {
    std::free(a_memory);
}

int main(int a_count, char** a_arguments) {
    const bool wantsBalance = a_count == 2 && std::string_view(a_arguments[1]) == "balance";
    if (a_count > 1 && !wantsBalance) {
        std::cerr << "usage: race_bench [balance]\n";
        return EXIT_FAILURE;
    }
    bool passed = false;
    Log::Guard([&] { passed = wantsBalance ? ReportBalance() : MeasureAllTracks(); });
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
