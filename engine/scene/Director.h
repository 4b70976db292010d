#pragma once

#include <memory>
#include <vector>

#include "engine/input/Fingers.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

class PageTurn;

/// Runs the one current scene, step by step, and replaces it when asked.
class Director {
public:
    Director();
    ~Director();

    /// The design frame, which is stretched over the whole surface.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }

    /// Takes effect between steps. From now on the old scene gets no input.
    void replaceScene(Ptr<Scene> scene) { turnPageTo(std::move(scene), 0); }

    /// The same through a backward page turn, during which neither scene gets input.
    void turnPageTo(Ptr<Scene> scene, float seconds);

    /// Null before the first scene has started.
    const Ptr<Scene>& runningScene() const { return scene_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// One step of game time: actions, then updates, then timers, then input.
    void step();
    void draw(Renderer& renderer);

    /// Starts the scene that was asked for, if there is one.
    void startNextScene();

    /// Lets go of every scene, for the end of the game.
    void endScene();

    void queueTouch(TouchPhase phase, int id, Vec2 location);
    void queueBackKey() { backKeyWaits_ = !paused_; }
    void cancelTouches();

    InputDispatcher& input() { return input_; }

private:
    void gatherBusyNodes(const Ptr<Node>& node);
    void advanceNodes();
    void deliverInput();
    Fingers::Receiver touchReceiver();

    Size frameSize_{1, 1};
    Ptr<Scene> scene_;
    Ptr<Scene> nextScene_;
    float nextTurnSeconds_ = 0;
    std::unique_ptr<PageTurn> pageTurn_;
    std::vector<Ptr<Node>> busyNodes_;
    bool paused_ = false;

    Fingers fingers_;
    InputDispatcher input_;
    bool backKeyWaits_ = false;
};

/// The running game's director.
Director& director();

}  // namespace engine
