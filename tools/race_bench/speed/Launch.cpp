#include "app/setup/Launch.h"

#include <ostream>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/boot/BootSceneLoad.h"
#include "playtest/Commands.h"
#include "race_bench/speed/Measures.h"
#include "race_bench/speed/RaceSession.h"

namespace {

constexpr double k_launchSeconds = 0.25;
constexpr double k_bootWaitSeconds = BootSceneLoad::k_pauseAfterServices + BootSceneLoad::k_pauseAtEnd;

}  // namespace

bool MeasureLaunch(std::ostream& a_out) {
    const TemporaryFolder data;
    const HeadlessHost::Options options{.dataFolder = data.Get(), .size = RaceSession::k_size, .graphics = true};
    // The first launch accepts the terms, as a new player does once.
    {
        const RaceSession first(options);
    }

    // On the real clock, as the game's own loop runs: a frame that runs long takes its time out of a wait that it
    // falls in, and adds to the launch only where it holds up what follows.
    const ErrorWatch errors;
    const double start = SteadySeconds();
    Player player(options, k_bootScene, errors);
    const double opening = SteadySeconds() - start;
    int frames = 0;
    RenderSystem::Current().SetDrawsFrames(true);
    player.SetFrameWatch([&] {
        WaitForTheFrame();
        ++frames;
    });
    player.SetRealClock(true);
    // The home screen opens under the loading bar, which covers it until the boot scene goes.
    player.WaitUntil([] { return !Scenes::Current().Find(k_bootScene); }, "the end of the boot");
    RunCommand(player, "until HomeScreen");
    player.SetFrameWatch({});
    const double waited = SteadySeconds() - start;

    const double beyondWaits = waited - k_bootWaitSeconds;
    const bool met = beyondWaits < k_launchSeconds;
    a_out << Format(
        "Launch to the home screen at {0}x{1}, drawn every frame on the real clock: {2:F2} s over {3} "
        "frames, of which the boot's own waits are {4:F2} s\n",
        RaceSession::k_size.x, RaceSession::k_size.y, waited, frames, k_bootWaitSeconds);
    a_out << Format("  beyond the waits: {0:F3} s, of which {1:F3} s to open the window and load the boot scene\n",
                    beyondWaits, opening);
    a_out << Format("Target: under {0} s beyond the waits: {1}\n", k_launchSeconds, met ? "met" : "NOT MET");
    return met;
}
