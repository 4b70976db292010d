/*
 * Opens the window through SDL, gives it an OpenGL ES 2 context and wraps the few calls the host
 * needs afterwards. The order of the members carries the lifetime: `video_` starts SDL before the
 * window exists, and on the way out the context goes first, then the window, then SDL itself. When
 * a constructor throws, the members already built are undone in the same order.
 */
#include "host/desktop/Window.h"

#include <stdexcept>
#include <string_view>

#include "engine/image/Png.h"
#include "engine/log/Log.h"
#include "engine/log/MutedStandardError.h"

namespace lullamoor {
namespace {

constexpr const char* kTitle = "Lullamoor";
constexpr glm::ivec2 kFirstSize{1024, 768};
constexpr glm::ivec2 kLeastSize{256, 192};

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool isUnseen(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // Stops SDL from repeating a touch as a mouse event, which would report one finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Where there is no driver, GLX ends the process instead of reporting it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    const engine::MutedStandardError muted;
    // The driver is asked for only after SDL has started, as its name is null otherwise.
    // `SDL_Quit` is called by hand because a constructor that throws gets no destructor call.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || isUnseen(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on");
    }
    SDL_StopTextInput();
}

Window::Window(const std::string& iconPath, bool fullscreen) {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(colour, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    {
        const engine::MutedStandardError muted;
        window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x,
                                       kFirstSize.y, flags));
        if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    }
    // The context is also null when the window could not be made, so one check covers both.
    if (!context_) throw std::runtime_error(std::string("no OpenGL ES 2: ") + SDL_GetError());

    // Makes `present` wait for the screen's refresh. It needs a current context, which creating
    // one has provided.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_.get(), kLeastSize.x, kLeastSize.y);
    setIcon(iconPath);
}

void Window::setIcon(const std::string& path) {
    auto icon = engine::readPng(path);
    if (!icon) return engine::reportMissing(path);
    const int pitch = icon->width * static_cast<int>(sizeof(engine::Pixel));
    // The surface borrows the icon's pixels, so `icon` must outlive it. SDL keeps a copy of its
    // own for the window, and the surface can go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height,
                                                              32, pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::pixels() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

engine::Size Window::points() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::showNotice(const std::string& notice) {
    SDL_SetWindowTitle(window_.get(), notice.empty() ? kTitle : (kTitle + (": " + notice)).c_str());
}

void Window::toggleFullscreen() {
    // The desktop full screen flag includes this bit, so the test holds for it too.
    const bool fills = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fills ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace lullamoor
