#include "engine/host/GlWindow.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/core/Format.h"

#if __has_feature(address_sanitizer)
// The graphics driver keeps tables in its globals. Unloading it would leave them unreachable, and the leak check would
// lay them at our door.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace {

[[noreturn]] void FailWithSdlError(std::string_view a_what) {
    throw std::runtime_error(Format("{0}: {1}", a_what, SDL_GetError()));
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Kind a_kind) {
    if (a_kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // OpenGL ES is EGL's own. Through GLX, a driver that cannot make the context ends the program from inside Xlib,
    // before we can say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithSdlError("No display is available");
    // With no display SDL falls back to drawing off screen, where a player would wait for a window for ever.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        SDL_Quit();
        throw std::runtime_error("No display is available");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

GlWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

GlWindow::GlWindow(std::string a_title, IVec2 a_size, Kind a_kind)
    : m_video(a_kind),
      m_title(std::move(a_title)),
      m_window(Open(a_size)),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext) {
    if (!m_context) FailWithSdlError("The graphics driver does not offer OpenGL ES 3.0");
}

IVec2 GlWindow::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void GlWindow::Replace(IVec2 a_size) {
    Window window = Open(a_size);
    if (SDL_GL_MakeCurrent(window.get(), m_context.get()) != 0) FailWithSdlError("Could not resize the surface");
    m_window = std::move(window);
}

GlWindow::Window GlWindow::Open(IVec2 a_size) const {
    Window window(SDL_CreateWindow(m_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a_size.x, a_size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  SDL_DestroyWindow);
    if (!window) FailWithSdlError("Could not open an OpenGL ES 3.0 window");
    return window;
}
