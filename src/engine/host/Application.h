#pragma once

#include <optional>
#include <string_view>

#include "engine/host/Host.h"
#include "engine/host/SettingsStore.h"
#include "engine/scene/World.h"

/// One run of a program: a world on a host. One exists at a time. Destroying it quits the world.
class Application {
public:
    explicit Application(Host& a_host);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Throws when there is none.
    static Application& Current();
    static std::string_view Version();

    /// Runs frames in real time until something quits; gives the exit code.
    int Run();
    /// Takes the host's events and runs one frame that took this long. A paused world stands still.
    void Step(double a_seconds);
    /// The run ends after this frame. The first exit code stands.
    void Quit(int a_exitCode = 0);
    /// Set once something has asked to quit.
    std::optional<int> ExitCode() const { return m_exitCode; }

    /// Frames a second; 0 or less lifts the limit.
    void SetTargetFrameRate(int a_rate) { m_targetFrameRate = a_rate; }
    int TargetFrameRate() const { return m_targetFrameRate; }
    /// True in the developer's program.
    bool IsDevelopmentBuild() const { return m_developmentBuild; }
    void SetDevelopmentBuild(bool a_development) { m_developmentBuild = a_development; }

    Host& GetHost() { return m_host; }
    SettingsStore& Settings() { return m_settings; }
    World& GetWorld() { return *m_world; }

private:
    void HandleEvent(const HostEvent& a_event);
    double FramePeriod() const;

    Host& m_host;
    Files::SavingThread m_saving;  ///< ends last, once everything has been saved
    SettingsStore m_settings;
    std::optional<World> m_world;
    std::vector<HostEvent> m_pendingEvents;  ///< held back while paused
    std::optional<int> m_exitCode;
    int m_targetFrameRate = 60;
    bool m_developmentBuild = false;
};
