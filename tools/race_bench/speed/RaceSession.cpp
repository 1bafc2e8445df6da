#include "race_bench/speed/RaceSession.h"

#include <chrono>
#include <ctime>

#include "app/setup/Launch.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "game/screens/practice/Practice.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "race/track/RaceTrack.h"

namespace {

void RunScript(Player& a_player, std::initializer_list<std::string_view> a_lines) {
    for (const std::string_view line : a_lines) RunCommand(a_player, line);
}

double ClockSeconds(clockid_t a_clock) {
    timespec time{};
    clock_gettime(a_clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadSeconds() {
    return ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

void WaitForTheFrame() {
    constexpr IVec2 k_onePixel{1, 1};
    RenderSystem::Current().Backend().ReadPixels(nullptr, k_onePixel);
}

RaceSession::RaceSession(const HeadlessHost::Options& a_options, DeviceQuality::Quality a_tier)
    : m_player(a_options, k_bootScene, m_errors) {
    RunScript(m_player, {"until BEFORE YOU RACE", "tap ACCEPT", "until HomeScreen"});
    if (a_tier != DeviceQuality::GetQuality()) {
        DeviceQuality::SetQuality(a_tier);
        // A device on that tier makes its races' kinds of draw ready in the boot's waits, which are over.
        m_player.WaitUntil([] { return RenderSystem::Current().Preparation().IsDone(); }, "the tier's kinds of draw");
    }
    // As a player sees it before choosing a race, so that loading a track does not count what the menus set up.
    DrawAFrame();
}

RaceManager& RaceSession::Race() {
    return Game::Current().GetRaceManager();
}

double RaceSession::Load(const TrackReference& a_track) {
    const double start = SteadySeconds();
    Practice::StartRace(a_track);
    // The scenery is read in a frame after the track, and the player waits for both.
    m_player.WaitUntil(
        [] {
            const RaceTrack* track = Race().CurrentTrack();
            return track && Scenes::Current().Find(track->TrackArtScene());
        },
        "the track and its scenery");
    // Its first frame on screen builds the scenery's programs and hands its meshes to the driver.
    DrawAFrame();
    return SteadySeconds() - start;
}

void RaceSession::DrawAFrame() {
    RenderSystem& renderer = RenderSystem::Current();
    renderer.SetDrawsFrames(true);
    m_player.Step();
    WaitForTheFrame();
    renderer.SetDrawsFrames(false);
}

void RaceSession::Drive(Foot a_foot, const std::function<void()>& a_begin, std::function<void()> a_watch) {
    RunScript(m_player, {"until StageIntroPopup"});
    // The frame that takes the tap on RACE starts the countdown and draws its first picture, so it is the race's first
    // frame; what the intro still had the driver draw is waited for before it, so that it counts only its own.
    m_player.SetFrameWatch([&a_begin, watch = std::move(a_watch), begun = false]() mutable {
        begun = begun || Race().CurrentState() != RaceState::Idle;
        if (begun) return watch();
        WaitForTheFrame();
        if (a_begin) a_begin();
    });
    RunScript(m_player, {"tap RACE"});
    const auto foot = [a_foot] { return a_foot == Foot::Flat ? ThrottlePolicy::FlatOut() : ThrottlePolicy::Careful(); };
    DriveToTheFinish(m_player, foot());
    if (!Race().PlayerCar()->IsFinished()) {
        RunScript(m_player, {"until TOO FAST!", "tap LessonRewind", "until SECOND CHANCE", "tap GOT IT"});
        DriveToTheFinish(m_player, foot());
    }
    // The results come in after the finish, and a hitch there counts too.
    RunScript(m_player, {"until PracticeResultsScreen", "wait 1"});
    m_player.SetFrameWatch({});
}
