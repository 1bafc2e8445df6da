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
constexpr double k_spanSeconds = 3.0;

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

    // The game waits on its terms, a still screen, and then is minimised.
    double shown = 0.0, minimised = 0.0;
    double mark = 0.0;
    const double minimise = k_settleSeconds + k_spanSeconds;
    host.At(k_settleSeconds, [&] { mark = ProcessSeconds(); });
    host.At(minimise, [&] {
        shown = (ProcessSeconds() - mark) / k_spanSeconds;
        host.Post(PauseChange{true});
    });
    host.At(minimise + 1.0, [&] { mark = ProcessSeconds(); });
    host.At(minimise + 1.0 + k_spanSeconds, [&] {
        minimised = (ProcessSeconds() - mark) / k_spanSeconds;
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
