/*
 * Runs the game a frame at a time and feeds it input. Waiting, touching, dragging and looking all
 * come down to Step, which moves the host's clock, steps the application and then checks for
 * logged errors and a quit. Any of them can therefore throw CommandError or GameQuit halfway, for
 * example with a press still down.
 */
#include "playtest/Player.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/setup/Launch.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"

Player::Player(const HeadlessHost::Options& a_options, const std::string& a_scene, const ErrorWatch& a_errors)
    : m_errors(a_errors), m_host(a_options), m_application(m_host) {
    InstallServices(m_application);
    RenderSystem::Current().SetDrawsFrames(false);
    if (!Scenes::Current().Load(a_scene)) throw CommandError("the scene " + a_scene + " did not load");
}

void Player::SetRealClock(bool a_real) {
    m_lastFrameStart.reset();
    if (a_real) m_lastFrameStart = std::chrono::steady_clock::now();
}

void Player::Step() {
    double seconds = k_frameSeconds;
    if (m_lastFrameStart) {
        // A frame that took 10 ms sleeps for the remaining 6.7 ms or so; one that took 30 ms does
        // not sleep, and the next step is 30 ms long.
        std::this_thread::sleep_until(*m_lastFrameStart + std::chrono::duration<double>(k_frameSeconds));
        const auto start = std::chrono::steady_clock::now();
        seconds = std::chrono::duration<double>(start - std::exchange(*m_lastFrameStart, start)).count();
    }
    m_host.AdvanceTime(seconds);
    m_application.Step(seconds);
    if (m_frameWatch) m_frameWatch();
    // Checked before the quit, so an error in the frame that quits fails the script instead of
    // passing as an exit.
    if (m_errors.SawError()) throw CommandError("the game logged an error");
    if (const auto exitCode = m_application.ExitCode()) throw GameQuit{*exitCode};
}

Bitmap Player::StepAndLook() {
    RenderSystem& renderer = RenderSystem::Current();
    renderer.SetDrawsFrames(true);
    Step();
    renderer.SetDrawsFrames(false);
    return renderer.ReadPixels();
}

void Player::Wait(double a_seconds) {
    // Counts frames, not time: 0.05 s is 3 frames, and anything under half a frame runs none.
    for (int frames = RoundToInt(a_seconds / k_frameSeconds); frames > 0; --frames) Step();
}

void Player::Send(HostEvent a_event) {
    m_host.Post(std::move(a_event));
    Step();
}

void Player::Touch(Vec2 a_point, double a_seconds) {
    Send(PointerInput{PointerInput::Action::Press, a_point});
    Wait(a_seconds);
    Send(PointerInput{PointerInput::Action::Release, a_point});
}

void Player::Drag(Vec2 a_from, Vec2 a_to, int a_frames, double a_restSeconds) {
    Send(PointerInput{PointerInput::Action::Press, a_from});
    for (int frame = 1; frame <= a_frames; ++frame) {
        // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the last is at a_to
        // itself.
        Send(PointerInput{PointerInput::Action::Move, Lerp(a_from, a_to, float(frame) / float(a_frames))});
    }
    Wait(a_restSeconds);
    Send(PointerInput{PointerInput::Action::Release, a_to});
}

void Player::WaitUntil(const std::function<bool()>& a_condition, std::string_view a_what) {
    const double deadline = m_host.RealSeconds() + k_patienceSeconds;
    while (!a_condition()) {
        if (m_host.RealSeconds() > deadline) throw CommandError(Format("gave up waiting for {0}", a_what));
        Step();
    }
}
