#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Notifications.h"
#include "engine/audio/Audio.h"
#include "engine/bridge/Host.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

/// What a host provides. All of it outlives the runtime.
struct Platform {
    std::string assetFolder;
    std::string dataFolder;  ///< Exists and is ours to write in.
    Host& host;
    Audio& audio;
    HttpClient& http;
    TextRasterizer& text;
};

/// The engine as a host drives it. There is one at a time; `director()`, `audio()` and their like lead to it.
/// Except for `post`, every call belongs on the game thread, with the host's GL context current.
class Runtime {
public:
    using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

    Runtime(Platform platform, ApplicationFactory makeApplication);
    ~Runtime();

    /// The first surface launches the game. A later one means that the context was lost.
    void surfaceCreated(int width, int height);
    void surfaceResized(int width, int height);

    /// Runs the steps that `seconds` of real time are worth. A stall is dropped, not caught up.
    void advance(double seconds);
    void step();
    void draw();

    /// A point in pixels from the surface's top left, in design units.
    Vec2 toFrame(Vec2 surfacePoint) const;

    void touch(TouchPhase phase, int id, Vec2 framePoint) { director_.queueTouch(phase, id, framePoint); }
    void pressBackKey() { director_.queueBackKey(); }

    /// Ends every touch, so that no tool stays stuck to a finger that the host no longer sees.
    void loseFocus() { director_.cancelTouches(); }
    void enterBackground();
    void enterForeground();

    /// From any thread: the task runs on the game thread before the next step, in the background too.
    void post(std::function<void()> task);

    Notifications& notifications() { return notifications_; }

private:
    friend Director& director();
    friend Renderer& renderer();
    friend TextureCache& textureCache();
    friend Settings& settings();
    friend MessageBridge& messageBridge();
    friend Host& host();
    friend Audio& audio();
    friend HttpClient& httpClient();
    friend TextRasterizer& textRasterizer();
    friend std::string assetPath(std::string_view name);
    friend const std::string& writablePath();

    void runPostedTasks();

    Platform platform_;
    std::string writablePath_;
    Settings settings_;
    Notifications notifications_;
    MessageBridge messageBridge_;
    Renderer renderer_;
    TextureCache textureCache_;
    Director director_;
    ApplicationFactory makeApplication_;
    std::unique_ptr<Application> application_;

    Size surface_{1, 1};
    double unspentSeconds_ = 0;
    bool inBackground_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
