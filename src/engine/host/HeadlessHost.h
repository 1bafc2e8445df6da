#pragma once

#include <optional>
#include <utility>

#include "engine/host/GlWindow.h"
#include "engine/host/Host.h"

/// A host without a user: its events are posted, its clock is moved by hand, and it records what it is asked to open.
class HeadlessHost final : public Host {
public:
    struct Options {
        std::optional<Path> dataFolder;  ///< default: a fresh temporary one
        IVec2 size = k_defaultWindowSize;
        bool graphics = false;  ///< draw into an off-screen surface
        bool window = false;    ///< with graphics, draw into a real window instead, which needs a display
    };

    explicit HeadlessHost(const Options& a_options);

    /// The next frame receives it.
    void Post(HostEvent a_event) { m_events.push_back(std::move(a_event)); }
    void Resize(IVec2 a_size);
    void AdvanceTime(double a_seconds) { m_realSeconds += a_seconds; }
    void SetUtcNow(DateTime a_utc);
    void SetUtcOffset(TimeSpan a_offset) { m_utcOffset = a_offset; }
    void SetMessageBoxAnswer(int a_button) { m_messageBoxAnswer = a_button; }
    /// With no browser, OpenUrl fails.
    void SetHasBrowser(bool a_hasBrowser) { m_hasBrowser = a_hasBrowser; }
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    const std::vector<std::string>& ShownMessages() const { return m_shownMessages; }
    /// Frames shown so far.
    int Presents() const { return m_presents; }

    std::vector<HostEvent> PollEvents() override { return std::exchange(m_events, {}); }
    void Present() override { ++m_presents; }
    bool HasGraphics() const override { return m_surface.has_value(); }
    IVec2 WindowSize() const override { return m_size; }
    void SetVerticalSync(bool) override {}

    const Path& DataFolder() const override { return m_dataFolder; }
    std::string Clipboard() const override { return m_clipboard; }
    void SetClipboard(const std::string& a_text) override { m_clipboard = a_text; }
    bool OpenUrl(const std::string& a_url) override;
    int ShowMessageBox(const std::string& a_title, const std::string& a_message,
                       const std::vector<std::string>& a_buttons) override;

    double RealSeconds() const override { return m_realSeconds; }
    DateTime UtcNow() const override { return m_startUtc + TimeSpan::FromSeconds(m_realSeconds); }
    TimeSpan UtcOffset(DateTime) const override { return m_utcOffset; }

private:
    std::optional<TemporaryFolder> m_temporaryFolder;
    Path m_dataFolder;
    IVec2 m_size;
    std::optional<GlWindow> m_surface;
    std::vector<HostEvent> m_events;
    double m_realSeconds = 0.0;
    DateTime m_startUtc;
    TimeSpan m_utcOffset;
    std::string m_clipboard;
    std::vector<std::string> m_openedUrls;
    std::vector<std::string> m_shownMessages;
    int m_messageBoxAnswer = 0;
    int m_presents = 0;
    bool m_hasBrowser = true;
};
