#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math/Geometry.h"

namespace lullamoor {

/// The game's window, with its OpenGL ES 2 context current.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or no GL.
    Window(const std::string& iconPath, bool fullscreen);

    glm::ivec2 pixels() const;

    /// The size as the mouse measures it, which on a dense screen is less than its pixels.
    engine::Size points() const;

    /// Shown in the title after the game's name; empty for the name alone.
    void showNotice(const std::string& notice);
    void toggleFullscreen();
    void present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void setIcon(const std::string& path);

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace lullamoor
