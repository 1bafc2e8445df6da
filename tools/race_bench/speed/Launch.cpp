#include "app/setup/Launch.h"

#include <algorithm>
#include <ostream>

#include "engine/render/RenderSystem.h"
#include "playtest/Commands.h"
#include "race_bench/speed/Measures.h"
#include "race_bench/speed/RaceSession.h"

namespace {

constexpr double k_launchSeconds = 0.25;

}  // namespace

bool MeasureLaunch(std::ostream& a_out) {
    const TemporaryFolder data;
    const HeadlessHost::Options options{.dataFolder = data.Get(), .size = RaceSession::k_size, .graphics = true};
    // The first launch accepts the terms, as a new player does once.
    {
        const RaceSession first(options);
    }

    const ErrorWatch errors;
    const double start = SteadySeconds();
    Player player(options, k_bootScene, errors);
    const double opening = SteadySeconds() - start;
    // On the game's own clock a frame that takes longer than its period delays all that follows, and a quicker one
    // only waits: the lateness adds up to what the launch costs beyond its waits.
    double lateness = 0.0;
    int frames = 0;
    double frameStart = SteadySeconds();
    RenderSystem::Current().SetDrawsFrames(true);
    player.SetFrameWatch([&] {
        WaitForTheFrame();
        lateness += std::max(0.0, SteadySeconds() - frameStart - Player::k_frameSeconds);
        ++frames;
        frameStart = SteadySeconds();
    });
    RunCommand(player, "until HomeScreen");
    player.SetFrameWatch({});

    const double beyondWaits = opening + lateness;
    const bool met = beyondWaits < k_launchSeconds;
    a_out << Format("Launch to the home screen at {0}x{1}, drawn every frame: {2:F2} s of waits over {3} frames\n",
                    RaceSession::k_size.x, RaceSession::k_size.y, frames * Player::k_frameSeconds, frames);
    a_out << Format(
        "  beyond the waits: {0:F3} s = {1:F3} s to open the window and load the boot scene, and {2:F3} s "
        "of frames longer than their period\n",
        beyondWaits, opening, lateness);
    a_out << Format("Target: under {0} s beyond the waits: {1}\n", k_launchSeconds, met ? "met" : "NOT MET");
    return met;
}
