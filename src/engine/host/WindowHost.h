#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "engine/host/GlWindow.h"
#include "engine/host/Host.h"

union SDL_Event;

/// The real machine, through SDL.
class WindowHost final : public Host {
public:
    /// The data folder is SDL's preference path for the maker and the program.
    WindowHost(const std::string& a_title, const std::string& a_maker, const std::string& a_program);

    /// Tells the user on standard error and, where there is a display, in a box.
    static void ReportFatalError(const std::string& a_title, const std::string& a_message);

    /// Rows of red, green, blue and alpha bytes, the top one first.
    void SetIcon(IVec2 a_size, std::span<const std::uint8_t> a_pixels);

    std::vector<HostEvent> PollEvents() override;
    void Present() override;
    bool HasGraphics() const override { return true; }
    IVec2 WindowSize() const override { return m_window.PixelSize(); }
    void SetVerticalSync(bool a_on) override;

    const Path& DataFolder() const override { return m_dataFolder; }
    std::string Clipboard() const override;
    void SetClipboard(const std::string& a_text) override;
    bool OpenUrl(const std::string& a_url) override;
    int ShowMessageBox(const std::string& a_title, const std::string& a_message,
                       const std::vector<std::string>& a_buttons) override;

    double RealSeconds() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime a_utc) const override;

private:
    std::optional<HostEvent> Translate(const SDL_Event& a_event);
    HostEvent TranslateMouseButton(const SDL_Event& a_event) const;
    HostEvent TranslateFinger(const SDL_Event& a_event);
    Vec2 MouseToPixels(int a_x, int a_y) const;

    GlWindow m_window;
    Path m_dataFolder;
    std::map<std::int64_t, int> m_fingerIds;  ///< from SDL's ids of the fingers that are down
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
