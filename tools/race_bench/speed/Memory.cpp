#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include <malloc.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "race_bench/speed/Measures.h"
#include "race_bench/speed/RaceSession.h"

namespace {

constexpr double k_peakMebibytes = 200.0;
/// What the heap may grow by from the end of the second round of the tracks to the end of the last, for a save that
/// holds more.
constexpr double k_growthMebibytes = 1.0;
constexpr double k_mebibyte = 1024.0 * 1024.0;

/// In mebibytes, from the kernel's status of this process: "VmRSS" now, or "VmHWM" at the peak.
double StatusMebibytes(std::string_view a_field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const std::string_view text = line;
        if (!text.starts_with(a_field) || !text.substr(a_field.size()).starts_with(':')) continue;
        // "VmRSS:\t  123456 kB"
        const std::string_view rest = text.substr(a_field.size() + 1);
        const std::string_view value = rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size()));
        return ParseNumber<double>(value.substr(0, value.find(' '))).value_or(0.0) / 1024.0;
    }
    return 0.0;
}

/// What the program's allocations hold now.
double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / k_mebibyte;
}

}  // namespace

bool MeasureMemory(std::ostream& a_out, const MemoryRun& a_run) {
    const int a_races = a_run.races;
    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks")->RaceTrackSetups();
    RaceSession session({.size = RaceSession::k_size, .graphics = true, .window = a_run.window}, a_run.tier);
    RenderSystem& renderer = RenderSystem::Current();
    a_out << Format(
        "{0} careful practice laps in one session, the tracks in turn, every frame drawn at {1}x{2} {3} on the {4} "
        "tier\n",
        a_races, RaceSession::k_size.x, RaceSession::k_size.y, a_run.window ? "in a window" : "off screen", a_run.tier);
    a_out << "race  track             resident MiB  peak MiB  heap MiB\n";
    // Each round of the tracks ends on the same track, so that rounds compare like with like. The first sets a best lap
    // on every track, so the second is the first to race against ghosts; after it, the heap should stand still.
    const int round = static_cast<int>(tracks.size());
    const int settled = 2 * round;
    std::optional<double> firstRound, lastRound;
    double firstResident = 0.0, lastResident = 0.0;
    int lastRoundRace = 0;
    for (int race = 1; race <= a_races; ++race) {
        const auto& setup = tracks[static_cast<std::size_t>(race - 1) % tracks.size()];
        session.Load(setup.RaceTrackRef());
        // As a player's, each frame is drawn: the driver holds more of one frame's work while it draws the next.
        renderer.SetDrawsFrames(true);
        session.Drive(RaceSession::Foot::Careful, {}, [] {});
        renderer.SetDrawsFrames(false);
        const double resident = StatusMebibytes("VmRSS"), heap = HeapMebibytes();
        const bool endsRound = race % round == 0;
        if (race == settled) {
            firstRound = heap;
            firstResident = resident;
        } else if (endsRound && race > settled) {
            lastRound = heap;
            lastResident = resident;
            lastRoundRace = race;
        }
        if (endsRound || race == 1 || race == a_races) {
            a_out << Format("{0,4}  {1,-16}  {2,12:F1}  {3,8:F1}  {4,8:F1}\n", race, setup.TrackID(), resident,
                            StatusMebibytes("VmHWM"), heap);
            a_out.flush();
        }
    }
    const double peak = StatusMebibytes("VmHWM");
    bool met = peak < k_peakMebibytes;
    a_out << Format("Peak resident {0:F1} MiB\n", peak);
    if (lastRound) {
        const double growth = *lastRound - *firstRound;
        met &= growth < k_growthMebibytes;
        a_out << Format(
            "From race {0} to race {1}, a round of the tracks apart or more, the heap grew {2:F2} MiB and the "
            "resident memory {3:F1} MiB\n",
            settled, lastRoundRace, growth, lastResident - firstResident);
    } else {
        met = false;
        a_out << Format("Growth needs at least {0} races, three rounds of the tracks\n", 3 * round);
    }
    a_out << Format("Targets: peak under {0} MiB, heap growth under {1} MiB: {2}\n", k_peakMebibytes, k_growthMebibytes,
                    met ? "met" : "NOT MET");
    return met;
}
