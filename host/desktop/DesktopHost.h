#pragma once

#include <string>

#include "engine/app/Runtime.h"
#include "engine/audio/MixerAudio.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/text/PangoRasterizer.h"
#include "host/desktop/Camera.h"
#include "host/desktop/Options.h"
#include "host/desktop/Pointers.h"
#include "host/desktop/Window.h"

namespace lullamoor {

/// The game in a window.
class DesktopHost : public engine::Host {
public:
    /// Throws `std::runtime_error`, with a line for the user, when the game cannot run here.
    explicit DesktopHost(const Options& options);

    /// Until the window is closed or the game is left.
    void run();

    std::string call(const engine::HostMethod& method, const std::string& argument) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);

    /// From fractions of the window's size, counted from its top left.
    engine::Vec2 toFrame(engine::Vec2 fraction) const;
    engine::Vec2 mouseToFrame(int x, int y) const;

    std::string assetFolder_;
    std::string dataFolder_;
    Window window_;
    engine::MixerAudio audio_;
    engine::CurlHttpClient http_;
    engine::PangoRasterizer text_;
    Pointers pointers_;
    Camera camera_;
    bool controlHeld_ = false;
    bool minimised_ = false;
    bool quitting_ = false;
    bool shownFirstPicture_ = false;
    engine::Runtime runtime_;
};

}  // namespace lullamoor
