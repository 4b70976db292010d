#pragma once

namespace engine {

/// The game as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design frame and asks for the first scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace engine
