#pragma once

#include <memory>
#include <vector>

#include "engine/action/ActionList.h"
#include "engine/action/TimerList.h"
#include "engine/image/Image.h"
#include "engine/math/Geometry.h"

namespace engine {

class Renderer;

template <class T>
using Ptr = std::shared_ptr<T>;

/// A thing in the scene: it stands somewhere in its parent, owns its children, and runs actions and timers
/// while its scene is running. The origin is at the lower left and rotation is clockwise.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Placement.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = Vec2{scale}; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The point, as a fraction of the content size, that the node turns and scales about.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    Transform toParent() const;
    Transform toWorld() const;

    /// A point of the frame in this node's own space; far away from everything if the node is scaled flat.
    Vec2 toLocal(Vec2 framePoint) const;

    /// The upright box around the content, in the parent's space, whether the node is visible or not.
    Rect boundingBox() const { return toParent().apply(contentRect()); }

    // Appearance. Opacity and tint are the node's own and do not pass to its children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Whether the node and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

    /// Whether an ancestor cuts the node off at that point of the frame.
    bool isClippedAt(Vec2 framePoint) const;

    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);

    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The tree. Children draw by rising z, equals in order of insertion, a negative z behind the parent.

    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() const { return children_; }

    void addChild(Ptr<Node> child, int z = 0);

    /// Makes a child from the arguments of its constructor.
    template <class Kind, class... Arguments>
    Ptr<Kind> add(int z, Arguments&&... arguments) {
        auto child = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        addChild(child, z);
        return child;
    }

    /// Null when there is none.
    Ptr<Node> childByTag(int tag) const;
    void removeChildByTag(int tag);

    /// Also ends the actions and timers of the node and of everything in it.
    void removeFromParent();

    int z() const { return z_; }

    /// Puts the node in front of the others of that z.
    void setZ(int z);

    // Actions.

    void run(Action action) { actions_.add(std::move(action), *this); }
    void stopAllActions() { actions_.removeAll(); }
    int runningActionCount() const { return actions_.count(); }

    // Timers, each named by the member function it calls. A function that takes an index or an enumerator
    // makes a separate timer for each value. Scheduling a pending timer again changes only its interval.

    template <class Self, class... Which>
    void schedule(const Timing& timing, void (Self::*method)(Which...),
                  std::type_identity_t<Which>... which) {
        timers_.schedule(TimerName(method, which...), timing,
                         [self = static_cast<Self*>(this), method, which...] { (self->*method)(which...); });
    }

    void after(float seconds, auto method, auto... which) {
        schedule({.firstDelay = seconds, .times = 1}, method, which...);
    }
    void every(float seconds, auto method, auto... which) {
        schedule({.interval = seconds}, method, which...);
    }
    void everyStep(auto method, auto... which) { schedule({}, method, which...); }
    void cancel(auto method, auto... which) { timers_.cancel(TimerName(method, which...)); }
    bool isScheduled(auto method, auto... which) const {
        return timers_.isPending(TimerName(method, which...));
    }

    // Life.

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    /// Holds back the node's own actions, updates and timers.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Draws the node and its children, if visible, into a parent that `parentToWorld` places.
    void visit(Renderer& renderer, const Transform& parentToWorld = {}) const;

protected:
    virtual Rect contentRect() const { return Rect::of(contentSize_); }
    virtual void draw(Renderer&, const Transform& /*toWorld*/) const {}
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Called once a step, after the actions and before the timers, for a node that has asked for it.
    virtual void update() {}
    void setUpdating(bool updating) { updating_ = updating; }

    /// From now on the position places the lower-left corner instead of the anchor.
    void placeByCorner() { placedByCorner_ = true; }

    /// From now on nothing of the node or its children shows outside its content.
    void clipToContent() { clips_ = true; }

    Pixel tint() const { return Pixel::of(color_, opacity_); }

private:
    friend class Director;

    void insert(Ptr<Node> child);
    Ptr<Node> detach();
    void enter();
    void exit();
    void drawWithChildren(Renderer& renderer, const Transform& world) const;

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 anchor_{0, 0};
    Size contentSize_{0, 0};
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = -1;
    int opacity_ = 255;
    Color color_;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool clips_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool updating_ = false;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    ActionList actions_;
    TimerList timers_;
};

}  // namespace engine
