#pragma once

#include <functional>
#include <optional>

#include "engine/host/HeadlessHost.h"

/// The headless host on the steady clock, for the game's own loop, which sleeps between frames. Things to do at given
/// seconds after the first poll for events run when the loop next polls, and may post events of their own.
class RealTimeHost final : public Host {
public:
    explicit RealTimeHost(const HeadlessHost::Options& a_options);

    void At(double a_seconds, std::function<void()> a_deed);
    void Post(HostEvent a_event) { m_inner.Post(std::move(a_event)); }

    std::vector<HostEvent> PollEvents() override;
    void Present() override { m_inner.Present(); }
    bool HasGraphics() const override { return m_inner.HasGraphics(); }
    IVec2 WindowSize() const override { return m_inner.WindowSize(); }
    void SetVerticalSync(bool a_on) override { m_inner.SetVerticalSync(a_on); }
    const Path& DataFolder() const override { return m_inner.DataFolder(); }
    std::string Clipboard() const override { return m_inner.Clipboard(); }
    void SetClipboard(const std::string& a_text) override { m_inner.SetClipboard(a_text); }
    bool OpenUrl(const std::string& a_url) override { return m_inner.OpenUrl(a_url); }
    int ShowMessageBox(const std::string& a_title, const std::string& a_message,
                       const std::vector<std::string>& a_buttons) override {
        return m_inner.ShowMessageBox(a_title, a_message, a_buttons);
    }
    double RealSeconds() const override;
    DateTime UtcNow() const override { return m_inner.UtcNow(); }
    TimeSpan UtcOffset(DateTime a_utc) const override { return m_inner.UtcOffset(a_utc); }

private:
    struct Deed {
        double seconds;
        std::function<void()> deed;
    };

    HeadlessHost m_inner;
    std::optional<double> m_start;  ///< at the first poll
    std::vector<Deed> m_deeds;      ///< the soonest last
};
