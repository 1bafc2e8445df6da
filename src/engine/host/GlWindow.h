#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Math.h"

struct SDL_Window;

/// An SDL window with a current OpenGL ES 3.0 context. Throws, saying what is missing, when there can be none.
class GlWindow {
public:
    enum class Kind { Visible, Offscreen };

    GlWindow(std::string a_title, IVec2 a_size, Kind a_kind);

    SDL_Window* Get() const { return m_window.get(); }
    IVec2 PixelSize() const;
    /// An off-screen surface cannot change size, so this makes a new one for the same context.
    void Replace(IVec2 a_size);

private:
    struct VideoSystem {
        explicit VideoSystem(Kind a_kind);
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };
    using Window = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    Window Open(IVec2 a_size) const;

    VideoSystem m_video;
    std::string m_title;
    Window m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};
