/*
 * Owns the world and drives it frame by frame on a host. Run measures real time and calls Step,
 * which acts on the host's events, hands them to Input, steps the world and presents the picture.
 * Run sleeps between frames until Quit has set an exit code, which may come from a QuitRequest or
 * from a caller.
 */
#include "engine/host/Application.h"

#include <chrono>
#include <thread>

#include "engine/core/Memory.h"
#include "engine/host/Input.h"
#include "engine/render/RenderSystem.h"

namespace {

Application* g_current = nullptr;

constexpr double k_pausedPollSeconds = 0.1;

}  // namespace

Host& Host::Current() {
    return Application::Current().GetHost();
}

Application::Application(Host& a_host) : m_host(a_host), m_settings(a_host.DataFolder() / SettingsStore::k_fileName) {
    Memory::KeepFrameChurn();
    m_world.emplace(a_host);
    // Set only once the world exists, so Current throws if it is called while the first
    // application's world is being constructed.
    g_current = this;
}

Application::~Application() {
    // The world quits and is destroyed while Current still works, and the settings are saved
    // afterwards so that changes made on the way out are kept.
    m_world->SendQuit();
    m_world.reset();
    m_settings.Save();
    g_current = nullptr;
}

Application& Application::Current() {
    if (!g_current) throw std::logic_error("no application is running");
    return *g_current;
}

std::string_view Application::Version() {
    return FEATHERFOOT_VERSION;
}

int Application::Run() {
    double lastStart = m_host.RealSeconds();
    double due = lastStart;
    while (!m_exitCode) {
        const double start = m_host.RealSeconds();
        // lastStart moves on during paused turns too, so a long pause does not reach the world as
        // one huge step.
        Step(start - std::exchange(lastStart, start));
        // Deadlines follow each other, so oversleeping does not add up; a late frame starts the count afresh.
        const double now = m_host.RealSeconds();
        // At 60 frames a second with due at 100.000, a frame done at 100.005 sleeps until
        // 100.0167; one done at 100.020 moves due there and sleeps for no time.
        due = std::max(due + FramePeriod(), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
    return *m_exitCode;
}

void Application::Step(double a_seconds) {
    for (HostEvent& event : m_host.PollEvents()) {
        HandleEvent(event);
        // Moved only after HandleEvent has read it. Pausing and quitting thus act at once, while
        // input waits for the next unpaused frame.
        m_pendingEvents.push_back(std::move(event));
    }
    if (!m_world->IsPaused()) {
        Input::Current().BeginFrame(std::exchange(m_pendingEvents, {}));
        m_world->Step(a_seconds);
        // A frame that matched the last one drew nothing, and the window still shows that one.
        const RenderSystem* renderer = World::FindService<RenderSystem>();
        if (!renderer || renderer->GetStatistics().drawn) m_host.Present();
    }
    m_settings.SaveNewChanges();
}

void Application::Quit(int a_exitCode) {
    if (!m_exitCode) m_exitCode = a_exitCode;
}

void Application::HandleEvent(const HostEvent& a_event) {
    if (const auto* focus = std::get_if<FocusChange>(&a_event)) m_world->SetFocused(focus->focused);
    if (const auto* pause = std::get_if<PauseChange>(&a_event)) m_world->SetPaused(pause->paused);
    if (std::holds_alternative<QuitRequest>(a_event)) Quit();
    // Some window systems drop or spoil the picture on these.
    if (std::holds_alternative<RedrawRequest>(a_event) || std::holds_alternative<FocusChange>(a_event) ||
        std::holds_alternative<PauseChange>(a_event)) {
        if (RenderSystem* renderer = World::FindService<RenderSystem>()) renderer->RequestRedraw();
    }
}

double Application::FramePeriod() const {
    if (m_world->IsPaused()) return k_pausedPollSeconds;
    return m_targetFrameRate > 0 ? 1.0 / m_targetFrameRate : 0.0;
}
