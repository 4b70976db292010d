#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A frame-sized node that can take input. It is placed by its lower-left corner and scales about its anchor.
class Layer : public Node {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }

    /// While off, the layer sees nothing of any finger; once on again it sees those that are still down.
    void setTouchEnabled(bool enabled);

    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

protected:
    /// Makes the layer take touches one at a time instead of in sets. Lower priorities come first.
    struct SingleTouch {
        int priority = 0;
        bool swallows = false;
    };
    void takeSingleTouches(SingleTouch rule) { singleTouch_ = rule; }

    virtual void touchesBegan(const Touches&) {}
    virtual void touchesMoved(const Touches&) {}
    virtual void touchesEnded(const Touches&) {}

    /// Returns whether the layer claims the touch and wants to hear the rest of it.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }

    virtual void backKeyPressed() {}

    void onEnter() override;
    void onExit() override;

private:
    friend class InputDispatcher;

    std::optional<SingleTouch> singleTouch_;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, int opacity);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;
};

}  // namespace engine
