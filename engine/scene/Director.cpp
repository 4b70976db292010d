/*
 * Steps the current scene and swaps in the next. Within a step the nodes advance first, then
 * queued input is delivered, then a page turn moves on. A requested scene waits in nextScene_ with
 * input closed, is swapped in at the start or end of a step, and gets input once no page turn is
 * left. Pausing stops the steps and turns new touches away, but drawing goes on.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/graphics/TextureCache.h"
#include "engine/scene/PageTurn.h"

namespace engine {

// Defined here, like the destructor, because unique_ptr needs the complete PageTurn, which the
// header only declares.
Director::Director() = default;

Director::~Director() = default;

void Director::endScene() {
    if (scene_) scene_->exit();
    scene_.reset();
    nextScene_.reset();
    pageTurn_.reset();
}

void Director::turnPageTo(Ptr<Scene> scene, float seconds) {
    nextScene_ = std::move(scene);
    nextTurnSeconds_ = seconds;
    input_.setOpen(false);
}

void Director::step() {
    if (paused_) return;
    startNextScene();
    if (!scene_) return;

    advanceNodes();
    deliverInput();
    if (pageTurn_) {
        pageTurn_->advance();
        if (pageTurn_->isOver()) {
            pageTurn_.reset();
            fingers_.forget();
            // A callback in this same step may have asked for another scene, and then input stays
            // closed.
            input_.setOpen(!nextScene_);
        }
    }
    startNextScene();
}

void Director::draw(Renderer& renderer) {
    if (pageTurn_) {
        pageTurn_->draw(renderer, *scene_);
    } else if (scene_) {
        scene_->visit(renderer);
    }
}

void Director::startNextScene() {
    if (!nextScene_) return;
    pageTurn_.reset();
    if (scene_) {
        scene_->exit();
        if (nextTurnSeconds_ > 0)
            pageTurn_ = std::make_unique<PageTurn>(scene_, nextTurnSeconds_, frameSize_);
    }
    // Emptied before enter, so that a scene may ask for its own successor while entering. Input is
    // opened before enter for the same reason: such a request closes it again.
    scene_ = std::exchange(nextScene_, nullptr);
    textureCache().releaseUnused();
    fingers_.forget();
    input_.setOpen(!pageTurn_);
    scene_->enter();
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 location) {
    if (!paused_) fingers_.push(phase, id, location);
}

void Director::cancelTouches() {
    fingers_.cancelAll(touchReceiver());
}

void Director::gatherBusyNodes(const Ptr<Node>& node) {
    // Both lists must begin the step, so the results are stored first; joined by || directly, the
    // second call could be skipped.
    const bool acts = node->actions_.beginStep();
    const bool waits = node->timers_.beginStep();
    if (acts || waits || node->updating_) busyNodes_.push_back(node);
    for (const auto& child : node->children_) gatherBusyNodes(child);
}

void Director::advanceNodes() {
    // Holding the nodes for the whole step lets any callback remove any of them.
    gatherBusyNodes(scene_);
    const auto forEachAwake = [this](auto&& advance) {
        for (const auto& node : busyNodes_) {
            // Checked afresh in each pass, so a node removed or paused by an earlier callback is
            // skipped for the rest of the step.
            if (node->running_ && !node->paused_) advance(*node);
        }
    };
    // Actions go first, so that a timer finds an action of its own length finished.
    forEachAwake([](Node& node) { node.actions_.advance(); });
    forEachAwake([](Node& node) { node.updating_ ? node.update() : void(); });
    forEachAwake([](Node& node) { node.timers_.advance(); });
    busyNodes_.clear();
}

void Director::deliverInput() {
    fingers_.deliver(touchReceiver());
    if (std::exchange(backKeyWaits_, false)) input_.pressBackKey(*scene_);
}

Fingers::Receiver Director::touchReceiver() {
    return [this](TouchPhase phase, const Touches& touches) { input_.dispatch(phase, touches); };
}

}  // namespace engine
