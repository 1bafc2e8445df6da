#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/host/HostEvent.h"
#include "engine/scene/Time.h"

/// The machine that the game runs on: a window and its user, or their stand-in for tests.
class Host : public WallClock {
public:
    static constexpr IVec2 k_defaultWindowSize{1280, 720};

    /// The running application's.
    static Host& Current();

    virtual std::vector<HostEvent> PollEvents() = 0;
    /// Shows the frame that has just been drawn.
    virtual void Present() = 0;
    /// Whether an OpenGL ES 3.0 context is current.
    virtual bool HasGraphics() const = 0;
    /// In pixels.
    virtual IVec2 WindowSize() const = 0;
    virtual void SetVerticalSync(bool a_on) = 0;

    /// Where saves go. It exists.
    virtual const Path& DataFolder() const = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& a_text) = 0;
    /// Hands an address to the user's browser, without a shell (Browser.h). False when nothing could take it.
    virtual bool OpenUrl(const std::string& a_url) = 0;
    /// Waits for the user and gives the index of the chosen button, or -1.
    virtual int ShowMessageBox(const std::string& a_title, const std::string& a_message,
                               const std::vector<std::string>& a_buttons) = 0;
};
