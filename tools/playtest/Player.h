#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/textures/Bitmap.h"
#include "playtest/Sight.h"

/// A command that could not be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown out of the running command when the game quits.
struct GameQuit {
    int exitCode;
};

/// Notes whether an error or exception has been logged in its lifetime. A tolerant one never sees any, for a game that
/// is meant to log errors and play on.
class ErrorWatch {
public:
    explicit ErrorWatch(bool a_tolerant = false) : m_tolerant(a_tolerant) {}

    bool SawError() const { return m_sawError && !m_tolerant; }

private:
    bool m_tolerant;
    std::atomic<bool> m_sawError = false;
    Log::Listener m_listener{[this](LogLevel a_level, std::string_view) {
        if (a_level >= LogLevel::Error) m_sawError = true;
    }};
};

/// The real game on a virtual clock, or on the real one, and the hands that play it.
class Player {
public:
    static constexpr double k_frameSeconds = 1.0 / 60.0;
    static constexpr double k_patienceSeconds = 180.0;

    Player(const HeadlessHost::Options& a_options, const std::string& a_scene, const ErrorWatch& a_errors);

    HeadlessHost& GetHost() { return m_host; }
    const Sight& GetSight() const { return m_sight; }

    /// Runs one frame. Throws CommandError once the game has logged an error.
    void Step();
    /// The same, and gives the picture. No other frame is drawn, which keeps a script quick.
    Bitmap StepAndLook();
    void Wait(double a_seconds);
    /// Runs the frame that receives the event.
    void Send(HostEvent a_event);
    /// Presses at a point of the window, and lets go after that long.
    void Touch(Vec2 a_point, double a_seconds);
    /// Presses at one point, moves in a straight line to another over that many frames, rests there that long and
    /// lets go.
    void Drag(Vec2 a_from, Vec2 a_to, int a_frames, double a_restSeconds = 0.0);
    /// Runs frames until the condition holds; throws CommandError, naming a_what, when patience runs out.
    void WaitUntil(const std::function<bool()>& a_condition, std::string_view a_what);
    /// Called at the end of every frame, where a benchmark reads its clock.
    void SetFrameWatch(std::function<void()> a_watch) { m_frameWatch = std::move(a_watch); }
    /// On the real clock a frame lasts as long as it took, and at least its period, as in the game's own loop: what a
    /// player waits through, where the virtual clock keeps every frame to its period.
    void SetRealClock(bool a_real);

private:
    const ErrorWatch& m_errors;
    HeadlessHost m_host;
    Application m_application;
    Sight m_sight;
    std::function<void()> m_frameWatch;
    /// While the real clock is in use.
    std::optional<std::chrono::steady_clock::time_point> m_lastFrameStart;
};
