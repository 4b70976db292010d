/*
 * Runs the game in an SDL window. Each turn of the loop handles the waiting events, lets the
 * camera report, advances the runtime by the time that has passed and, unless minimised, draws and
 * sleeps until the next frame is due. Mouse and fingers both become pointers in the game's frame,
 * which reach the runtime through one callback. The game's own requests come back through `call`,
 * which may set the flag that ends the loop.
 */
#include "host/desktop/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <glm/common.hpp>
#include <string_view>
#include <thread>
#include <utility>

#include "Classes/kit/AndroidJNI.h"
#include "Classes/shell/GameApp.h"
#include "engine/action/Time.h"
#include "engine/log/Log.h"
#include "host/desktop/Environment.h"

namespace lullamoor {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Converted to the clock's own ticks, so that it can be added to a time point of that clock.
constexpr auto kFrameTime = std::chrono::duration_cast<Clock::duration>(Seconds(kStepSeconds));
constexpr int kMinimisedNapMilliseconds = 250;
constexpr Pointers::Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

}  // namespace

// The callbacks reach `runtime_` and `window_` through `this` when they are called, not when they
// are made. None may be called before the member it uses exists.
DesktopHost::DesktopHost(const Options& options)
    : assetFolder_(findAssetFolder()),
      dataFolder_(prepareDataFolder(options.dataFolder)),
      window_(assetFolder_ + "/icon.png", options.fullscreen),
      audio_(assetFolder_),
      pointers_([this](TouchPhase phase, int finger, Vec2 point) { runtime_.touch(phase, finger, point); }),
      camera_(dataFolder_, options.photo,
              {.showNotice = [this](const std::string& notice) { window_.showNotice(notice); },
               .photoTaken = [this] { runtime_.post(AndroidJNI::CamaraCallback); }}),
      runtime_({assetFolder_, dataFolder_, *this, audio_, http_, text_},
               [] { return std::make_unique<GameApp>(); }) {}

void DesktopHost::run() {
    runtime_.surfaceCreated(window_.pixels().x, window_.pixels().y);

    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!quitting_) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        camera_.update();

        const auto now = Clock::now();
        // The exchange yields the previous time while storing the new one, so the runtime gets the
        // seconds since the last turn, naps included.
        runtime_.advance(Seconds(now - std::exchange(lastFrame, now)).count());
        if (minimised_) {
            // Without an event to fill, SDL leaves what arrived in the queue for the loop above.
            // The nap thus ends early when the window is restored, and no event is lost.
            SDL_WaitEventTimeout(nullptr, kMinimisedNapMilliseconds);
            continue;
        }
        runtime_.draw();
        window_.present();
        if (!shownFirstPicture_) logDebug("first picture shown");
        shownFirstPicture_ = true;

        // Not every driver waits for the display, and some displays are faster than the game.
        nextFrame = std::max(nextFrame + kFrameTime, now);
        // The due time grows from the last due time, so small delays do not add up. With a step of
        // 16 ms and a frame due at 100, the next is due at 116 if it is now 110. If it is already
        // 150, it is due at once and the missed frames are not made up for.
        std::this_thread::sleep_until(nextFrame);
    }
}

std::string DesktopHost::call(const HostMethod& method, const std::string& argument) {
    logDebug("host: %s(%s)", method.name, argument.c_str());

    // As a view, the name is compared by its text and not by its address.
    const std::string_view name = method.name;
    if (name == "getCurrentLanguage") return localeLanguage();
    // The loop looks at the flag at its next turn, so the current frame is still finished.
    if (name == "getInstance") quitting_ = true;
    if (name == "multitouchon") pointers_.setMultiTouch(true);
    if (name == "multitouchoff") pointers_.setMultiTouch(false);
    if (name == "OpenCamaraFullScreen") camera_.open();
    // There are no promotions to show, but this one means that the map is back and no photo is wanted now.
    if (name == "showMore") camera_.close();
    return {};
}

void DesktopHost::showMessageBox(const std::string&, const std::string& text) {
    // SDL's boxes stop the game until they are closed, which a child who cannot read will not do.
    window_.showNotice(text);
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION: pointers_.move(kMouse, mouseToFrame(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_DROPFILE: camera_.offer(event.drop.file); [[fallthrough]];
        // SDL leaves the dropped string to the receiver, who must free it. A file's name comes
        // here by falling through, after the camera has had its use of it.
        case SDL_DROPTEXT: SDL_free(event.drop.file); break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window is asked for its pixels because the event gives the size in screen units,
            // which can be fewer on a dense display.
            runtime_.surfaceResized(window_.pixels().x, window_.pixels().y);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button or finger let go while another window has the focus may not be reported
            // here, so no pointer is kept as held.
            pointers_.forget();
            runtime_.loseFocus();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            pointers_.forget();
            runtime_.enterBackground();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // These events also come to a window that was not minimised, for instance when it is
            // maximised, so the runtime can be told to enter the foreground without having left
            // it.
            minimised_ = false;
            runtime_.enterForeground();
            break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    // Followed event by event: after a slow frame the keyboard's present state is not what it was at a click.
    controlHeld_ = event.keysym.mod & KMOD_CTRL;
    // Comes after the Ctrl state is stored, which must follow releases too. A key that is held
    // down acts once.
    if (event.type != SDL_KEYDOWN || event.repeat) return;
    if (event.keysym.sym == SDLK_ESCAPE) runtime_.pressBackKey();
    if (event.keysym.sym == SDLK_F11) window_.toggleFullscreen();
}

void DesktopHost::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // Handled before Ctrl is looked at, so a press and a pinch both end here, even if the key has
    // changed since.
    if (event.type == SDL_MOUSEBUTTONUP) return pointers_.release(kMouse);
    if (controlHeld_) return pointers_.pinch(kMouse, mouseToFrame(event.x, event.y));
    pointers_.press(kMouse, mouseToFrame(event.x, event.y));
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event) {
    // Finger numbers are only unique within one touch device, so the device is part of the
    // pointer.
    const Pointers::Pointer pointer{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERUP) return pointers_.release(pointer);
    if (event.type == SDL_FINGERDOWN) return pointers_.press(pointer, toFrame({event.x, event.y}));
    pointers_.move(pointer, toFrame({event.x, event.y}));
}

// Takes a position as a share of the window, from 0 to 1 on both axes. In a window of 1280 by 720
// pixels, (0.5, 0.25) is pixel (640, 180), and a share of 1.2 counts as 1.
Vec2 DesktopHost::toFrame(Vec2 fraction) const {
    // A mouse can be dragged out of the window, but no finger ever leaves the screen.
    return runtime_.toFrame(glm::clamp(fraction, 0.0f, 1.0f) * Size(window_.pixels()));
}

Vec2 DesktopHost::mouseToFrame(int x, int y) const {
    // The mouse and `points` share a unit that cancels out, so the result holds at any pixel
    // density: 400 of 800 points is 0.5.
    return toFrame(Vec2(x, y) / window_.points());
}

}  // namespace lullamoor
