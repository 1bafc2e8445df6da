#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <ostream>
#include <thread>

#include "app/setup/Launch.h"
#include "engine/host/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "race/track/RaceTrackList.h"
#include "race_bench/speed/Measures.h"
#include "race_bench/speed/RaceSession.h"
#include "race_bench/speed/RealTimeHost.h"

namespace {

/// Of one core: more than this is a loop that spins rather than sleeps.
constexpr double k_minimisedCores = 0.05;
/// Of one core, for a screen on which nothing moves: its frames still run, but draw nothing.
constexpr double k_stillCores = 0.1;
constexpr double k_settleSeconds = 5.0;
constexpr double k_spanSeconds = 4.0;
/// For what was under way when the game was minimised, such as a frame still being drawn.
constexpr double k_pauseSettleSeconds = 2.0;
/// Drawn before a still screen is measured: a screen that has come in draws a few frames as it settles.
constexpr double k_warmSeconds = 1.0;

/// Of every thread of the process, the renderer's included.
double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Each span is measured by the clock, since a busy machine can run the loop late.
class CoreWatch {
public:
    CoreWatch() : m_cpu(ProcessSeconds()), m_wall(SteadySeconds()) {}

    /// Of one core, since the watch was made.
    double Cores() const { return (ProcessSeconds() - m_cpu) / std::max(SteadySeconds() - m_wall, 1e-3); }

private:
    double m_cpu;
    double m_wall;
};

struct Still {
    double cores = 0.0;
    int frames = 0;
    int drawn = 0;
};

/// Runs frames as the game's own loop does, drawing each at its frame rate, for that long. The host's clock is moved
/// by a frame's length for each.
Still RunAtRest(Player& a_player, double a_seconds) {
    RenderSystem& renderer = RenderSystem::Current();
    renderer.SetDrawsFrames(true);
    const double period = 1.0 / Application::Current().TargetFrameRate();
    const CoreWatch watch;
    Still still;
    double due = SteadySeconds();
    for (; still.frames * period < a_seconds; ++still.frames) {
        a_player.Step();
        still.drawn += renderer.GetStatistics().drawn ? 1 : 0;
        const double now = SteadySeconds();
        due = std::max(due + period, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
    still.cores = watch.Cores();
    renderer.SetDrawsFrames(false);
    return still;
}

Still MeasureAtRest(Player& a_player) {
    RunAtRest(a_player, k_warmSeconds);
    return RunAtRest(a_player, k_spanSeconds);
}

/// The home screen, then a practice race paused from its menu a few seconds in, with smoke and flames about.
std::pair<Still, Still> MeasureGameScreens() {
    RaceSession session({.size = RaceSession::k_size, .graphics = true});
    Player& player = session.GetPlayer();
    player.Wait(k_settleSeconds);
    const Still home = MeasureAtRest(player);

    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks")->RaceTrackSetups();
    session.Load(tracks.front().RaceTrackRef());
    for (const std::string_view line : {"until StageIntroPopup", "tap RACE", "until HOLD TO GO", "key Space down",
                                        "wait 8", "tap Pause", "until PAUSED", "key Space up"}) {
        RunCommand(player, line);
    }
    player.Wait(k_pauseSettleSeconds);
    return {home, MeasureAtRest(player)};
}

}  // namespace

bool MeasureIdle(std::ostream& a_out) {
    RealTimeHost host({.size = RaceSession::k_size, .graphics = true});
    double terms = 0.0, minimised = 0.0;
    int frameRate = 0;
    {
        Application application(host);
        InstallServices(application);
        if (!Scenes::Current().Load(k_bootScene)) return false;

        // The game waits on its terms, a still screen, and then is minimised.
        std::optional<CoreWatch> watch;
        const double minimise = k_settleSeconds + k_spanSeconds;
        host.At(k_settleSeconds, [&] { watch.emplace(); });
        host.At(minimise, [&] {
            terms = watch->Cores();
            host.Post(PauseChange{true});
        });
        host.At(minimise + k_pauseSettleSeconds, [&] { watch.emplace(); });
        host.At(minimise + k_pauseSettleSeconds + k_spanSeconds, [&] {
            minimised = watch->Cores();
            host.Post(QuitRequest{});
        });
        application.Run();
        frameRate = application.TargetFrameRate();
    }
    const auto [home, paused] = MeasureGameScreens();

    const bool stillMet = std::max({terms, home.cores, paused.cores}) < k_stillCores;
    const bool minimisedMet = minimised < k_minimisedCores;
    a_out << Format("The game's own loop at {0} frames a second, {1}x{2}:\n", frameRate, RaceSession::k_size.x,
                    RaceSession::k_size.y);
    a_out << Format("  showing the terms: {0:F3} of a core\n", terms);
    for (const auto& [name, still] : {std::pair{"home screen at rest", home}, std::pair{"race paused", paused}}) {
        a_out << Format("  {0}: {1:F3} of a core, {2} of {3} frames drawn\n", name, still.cores, still.drawn,
                        still.frames);
    }
    a_out << Format("  minimised: {0:F3} of a core\n", minimised);
    a_out << Format("Targets: still screens under {0} of a core: {1}; minimised under {2}: {3}\n", k_stillCores,
                    stillMet ? "met" : "NOT MET", k_minimisedCores, minimisedMet ? "met" : "NOT MET");
    return stillMet && minimisedMet;
}
