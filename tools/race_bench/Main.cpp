// race_bench: times one frame's batch of the off-screen simulation on every listed track.
// Fails when one is too slow or allocates.
// race_bench balance: prints how tracks, cars, drivers and events compare. Fails when a rule of the balance is broken.
// race_bench frames, launch, memory and idle: measure the whole game against its speed targets (see the usage).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <new>
#include <optional>
#include <span>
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
#include "race_bench/speed/FrameBench.h"
#include "race_bench/speed/Measures.h"

namespace {

constexpr int k_ticks = 1000;
constexpr int k_tries = 20;
// For one attempt of k_ticks steps, so 4 ms over 1000 steps allows 4 microseconds a step.
constexpr double k_budgetMilliseconds = 4.0;

/// Counted on every thread: the game saves on one of its own.
std::atomic<std::size_t> g_allocations = 0;

// Drives one track's car for k_tries attempts and passes when the fastest is within the budget and
// none of them allocated. The track and catalogues are read before any timing, so reading them
// counts neither as time nor as allocations.
bool Measure(const TrackReference& a_address) {
    RaceTrack track;
    DataReader(Assets::ReadJson(a_address + ".json"), a_address).Member("RaceTrack").ReadInto(track);
    const auto config = Assets::Require<BaseCarConfigData>("catalogues/CarConfig");
    const auto drivers = Assets::Require<AIData>("catalogues/AIHard");

    // Other work on the machine tends to lengthen an attempt, so the shortest is the nearest to
    // the true cost. Infinity lets the first attempt become the best so far.
    double best = std::numeric_limits<double>::infinity();
    std::size_t allocations = 0;
    for (int attempt = 0; attempt < k_tries; ++attempt) {
        // A new car for each attempt starts every one from the same place; setting it up comes
        // before the count and the clock start.
        AICarController car(DrivingStyle::Champion, *drivers, 3);
        car.SetupCarSim({}, track.StartCarPosition(), track.StartCarRotation(), config, {});
        const std::size_t before = g_allocations;
        const auto start = std::chrono::steady_clock::now();
        for (int tick = 0; tick < k_ticks; ++tick) car.UpdateFullCarSim(Clock::k_fixedDeltaTime, track, false, {});
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        // Summed over all attempts, so a single allocation in 20,000 steps fails the track.
        allocations += g_allocations - before;
        best = std::min(best, taken.count());
    }
    std::cout << Format("{0}: {1:F2} ms, {2} allocations\n", a_address, best, allocations);
    return best <= k_budgetMilliseconds && allocations == 0;
}

bool MeasureAllTracks() {
    bool withinBudget = true;
    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks");
    // &= runs Measure every time, where && would stop at the first track to fail and leave the
    // rest unprinted.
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
    // Asked for after the sections above have run; the faults go to the error stream, apart from
    // the printed report.
    const std::vector<std::string> faults = report.Faults();
    for (const std::string& fault : faults) std::cerr << "Out of balance: " << fault << '\n';
    return faults.empty();
}

/// The driver keeps the programs that it builds in a cache on disk, which a player's first start does not have.
constexpr std::string_view k_coldOption = "--cold";
constexpr std::string_view k_windowOption = "--window";
constexpr std::string_view k_tierOption = "--tier";

/// Takes --cold out of the words, turns the cache off for it, and says which it is.
void SayCacheAfter(std::vector<std::string>& a_words) {
    const auto cold = std::ranges::find(a_words, k_coldOption);
    if (cold != a_words.end()) {
        // For frames, what is left is taken as track names, so the option must not stay among
        // them.
        a_words.erase(cold);
        // Read when the first context is made, which is later.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
    // Asks the environment and not the option, so a run started with the variable already set to
    // "true" is reported as cold too.
    const char* disabled = std::getenv("MESA_SHADER_CACHE_DISABLE");
    const bool isCold = disabled && std::string_view(disabled) == "true";
    std::cout << (isCold ? "Cold: the driver's shader cache is off, as on a first start\n\n"
                         : "Warm: the driver's shader cache is on, and holds what earlier runs built\n\n");
}

/// Takes --tier TIER out of the words. False when it names no tier.
bool TakeTier(std::vector<std::string>& a_words, DeviceQuality::Quality& a_tier) {
    const auto option = std::ranges::find(a_words, k_tierOption);
    if (option == a_words.end()) return true;
    // An option that stands last has no word after it to read, and gives nullopt like a word that
    // names no tier.
    const auto tier = option + 1 == a_words.end() ? std::nullopt : ParseEnum<DeviceQuality::Quality>(*(option + 1));
    if (!tier) return false;
    a_tier = *tier;
    // Both words go: "--tier Low CloverRun" leaves only the track. The tier is a copy by now,
    // since erasing makes the iterators invalid.
    a_words.erase(option, option + 2);
    return true;
}

bool MeasureFrames(std::vector<std::string> a_tracks, DeviceQuality::Quality a_tier) {
    // Has to come before the bench, so that the variable is set before a graphics context is made.
    SayCacheAfter(a_tracks);
    FrameBench bench(std::cout, a_tier);
    bool met = bench.SurveyTracks(a_tracks);
    // Each race runs even after a missed target, so one run reports them all.
    for (const FrameBench::Survey& track : bench.HeaviestOfEachBiome()) met &= bench.RaceEveryFrame(track);
    return met;
}

// The 4 ms is plain text here and has to follow k_budgetMilliseconds by hand.
constexpr const char* k_usage =
    R"(usage: race_bench [balance | frames [--cold] [--tier TIER] [TRACK...] | launch [--cold] |
                   memory [--window] [--tier TIER] [RACES] | idle | kinds [--tier TIER] [TRACK...]]
  (none)   times a frame's batch of car steps on every track; fails over 4 ms or on any allocation
  balance  prints how tracks, cars, drivers and events compare; fails when a rule of the balance is broken
  frames   races a careful practice lap on each track (or only those named by id, as CloverRun) with one frame
           in 15 drawn, printing its load time (from the home screen to the first frame of the track and its
           scenery on screen), game logic a frame (by the clock, and by the main thread's
           processor time, which a busy machine does not stretch) and what it puts in view; then races the
           heaviest of each biome flat out, so that the car spins out in the sharp corners and into the props
           beside them, with every frame drawn at 1280x720 on the High tier (or the one named), uncapped, from the
           frame that takes the tap on RACE and starts the countdown, and prints the
           median, 99th percentile and worst frame beside the floor of the same run (a clear and one full-screen
           quad), the processor time a frame takes on the main thread and on all threads (the renderer's too), and
           every frame of the countdown (to the green light, the lesson that holds the start too) and the frames
           at the first smoke, the first prop and the finish. Targets:
           median within 6 floors, 99th percentile within 8, no frame at an event over twice the median,
           no kind of draw built at its first draw (one missing from the tier's list; see kinds),
           a median frame of logic under 1 ms, loading under 0.3 s. The driver's shader cache is used as it
           stands (warm once an earlier run has filled it); --cold turns it off, as on a player's first start
  launch   the seconds a player waits from start to the home screen, on the real clock as the game's own loop runs,
           beyond the boot's own waits, with the terms accepted; target under 0.25 s. The shader cache as it stands,
           or with --cold none
  memory   peak resident memory over RACES practice laps (45 if not given), every frame drawn, and the heap's growth
           from the second round of the tracks, the first that races ghosts, to the last (three rounds at least);
           targets under 200 MiB and under 1 MiB. Off screen, or with --window in a real window (which needs a
           display, as under xvfb-run), as a player plays; on the High tier, or the one named (Low, Medium, High,
           VeryHigh)
  idle     how much of a core the game's own loop takes on still screens (the terms, the home screen at rest, a
           practice race paused from its menu) and minimised; targets under 10% and under 5%
  kinds    prints, as JSON, the kinds of draw that races on each track (or on those named) draw beyond what the
           boot and the menus drew, on the High tier or the one named: a careful lap, then one flat out against its
           ghost. That is what the boot of a device on that tier makes ready, from
           assets/render/RaceDrawKinds/TIER.json; it says how many kinds there are, and how many of them the races
           still built at their first draw: the first races none once that list covers them, the second, which read
           their track's shaders again, what the driver builds anew
Every measure but balance fails when it misses a target. Timings run on SDL_VIDEODRIVER=offscreen, which uses the
software renderer here: run them niced and one at a time on a busy machine, and repeat them.
)";

/// Null when the words make no memory command: [--window] [--tier TIER] [RACES].
std::function<bool()> MemoryCommandOf(std::vector<std::string> a_words) {
    MemoryRun run;
    if (!TakeTier(a_words, run.tier)) return {};
    std::optional<int> races;
    // --window and RACES may come in either order: "60 --window" gives 60 races in a window. A
    // second number, or a word that is neither, makes the whole command null.
    for (auto word = a_words.begin(); word != a_words.end(); ++word) {
        if (*word == k_windowOption) {
            run.window = true;
        } else if (!races) {
            races = ParseNumber<int>(*word);
            // races is empty only until the first number, since one that does not parse or is
            // below 1 ends the reading here.
            if (!races || *races < 1) return {};
        } else {
            return {};
        }
    }
    run.races = races.value_or(run.races);
    return [run] { return MeasureMemory(std::cout, run); };
}

/// Null when the words make no command.
std::function<bool()> CommandOf(std::span<char*> a_words) {
    // Nothing is measured while the words are read: the function returned is for main to call, and
    // an empty one means that the words are wrong.
    if (a_words.empty()) return MeasureAllTracks;
    const std::string_view name = a_words[0];
    const std::vector<std::string> rest(a_words.begin() + 1, a_words.end());
    if (name == "frames") {
        std::vector<std::string> tracks = rest;
        DeviceQuality::Quality tier = DeviceQuality::Quality::High;
        if (!TakeTier(tracks, tier)) return {};
        // Copies are captured because the function runs after these locals are gone.
        return [tracks, tier] { return MeasureFrames(tracks, tier); };
    }
    if (name == "memory") return MemoryCommandOf(rest);
    if (name == "kinds") {
        KindsRun run{.tracks = rest};
        if (!TakeTier(run.tracks, run.tier)) return {};
        return [run] { return ListDrawKinds(std::cout, std::cerr, run); };
    }
    // Only launch with exactly --cold is taken here. Plain launch goes on to its own line below,
    // and launch with other words is turned away by the check in between.
    if (name == "launch" && rest.size() == 1 && rest[0] == k_coldOption) {
        // It is mutable because SayCacheAfter erases the option from the captured words. The cache
        // is thus turned off when the command runs, not while it is being chosen.
        return [words = std::vector(rest)]() mutable {
            SayCacheAfter(words);
            return MeasureLaunch(std::cout);
        };
    }
    // The commands that take words have returned by now, so any word left over is a mistake, as in
    // "idle 5".
    if (!rest.empty()) return {};
    if (name == "balance") return ReportBalance;
    if (name == "launch") return [] { return MeasureLaunch(std::cout); };
    if (name == "idle") return [] { return MeasureIdle(std::cout); };
    return {};
}

}  // namespace

// Replaces the allocator for the whole program, so that Measure can count. The standard new[]
// calls this one, so arrays count too; direct calls to malloc do not.
void* operator new(std::size_t a_size) {
    ++g_allocations;
    if (void* memory = std::malloc(a_size)) return memory;
    throw std::bad_alloc();
}

// Has to match the malloc above; the default sized and array forms of delete end up here too.
void operator delete(void* a_memory) noexcept {
    std::free(a_memory);
}

int main(int a_count, char** a_arguments) {
    const std::function<bool()> command = CommandOf({a_arguments + 1, a_arguments + a_count});
    if (!command) {
        std::cerr << k_usage;
        return EXIT_FAILURE;
    }
    // Stays false when the command is cut short by an exception, so that such a run fails too.
    bool passed = false;
    Log::Guard([&] { passed = command(); });
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
