#include <algorithm>
#include <ctime>
#include <ostream>

#include "app/setup/Launch.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "race_bench/speed/Measures.h"
#include "race_bench/speed/RaceSession.h"
#include "race_bench/speed/RealTimeHost.h"

namespace {

/// Of one core: more than this is a loop that spins rather than sleeps.
constexpr double k_minimisedCores = 0.05;
constexpr double k_settleSeconds = 5.0;
constexpr double k_spanSeconds = 4.0;
/// For what was under way when the game was minimised, such as a frame still being drawn.
constexpr double k_pauseSettleSeconds = 2.0;

/// Of every thread of the process, the renderer's included.
double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

bool MeasureIdle(std::ostream& a_out) {
    RealTimeHost host({.size = RaceSession::k_size, .graphics = true});
    Application application(host);
    InstallServices(application);
    if (!Scenes::Current().Load(k_bootScene)) return false;

    // The game waits on its terms, a still screen, and then is minimised. Each span is measured by the clock, since a
    // busy machine can run the loop late.
    struct Mark {
        double cpu = 0.0;
        double wall = 0.0;
    };
    const auto markNow = [] { return Mark{ProcessSeconds(), SteadySeconds()}; };
    const auto coresSince = [&](const Mark& a_mark) {
        const Mark now = markNow();
        return (now.cpu - a_mark.cpu) / std::max(now.wall - a_mark.wall, 1e-3);
    };
    Mark mark;
    double shown = 0.0, minimised = 0.0;
    const double minimise = k_settleSeconds + k_spanSeconds;
    host.At(k_settleSeconds, [&] { mark = markNow(); });
    host.At(minimise, [&] {
        shown = coresSince(mark);
        host.Post(PauseChange{true});
    });
    host.At(minimise + k_pauseSettleSeconds, [&] { mark = markNow(); });
    host.At(minimise + k_pauseSettleSeconds + k_spanSeconds, [&] {
        minimised = coresSince(mark);
        host.Post(QuitRequest{});
    });
    application.Run();

    const bool met = minimised < k_minimisedCores;
    a_out << Format("The game's own loop at {0} frames a second, {1}x{2}:\n", application.TargetFrameRate(),
                    RaceSession::k_size.x, RaceSession::k_size.y);
    a_out << Format("  showing the terms: {0:F2} of a core\n  minimised: {1:F3} of a core\n", shown, minimised);
    a_out << Format("Target: minimised under {0} of a core: {1}\n", k_minimisedCores, met ? "met" : "NOT MET");
    return met;
}
