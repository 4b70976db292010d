/*
 * Keeps the scene tree: placement, order, entering, leaving and drawing. Parents own their
 * children, which point back with a raw pointer, so insert and detach change both sides together.
 * Children stay sorted by z, which lets drawing place the parent between those behind and those in
 * front. Entering runs from parent to child, and leaving ends actions and timers throughout the
 * subtree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

/// Outside every box, parked ones included, and still small enough to be cut to an int.
constexpr Vec2 kNowhere{-1e9f, -1e9f};

}  // namespace

Node::~Node() {
    // A child held elsewhere can outlive its parent and must not keep a dangling pointer.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    const Vec2 pivot = anchor_ * contentSize_;
    Transform transform = Transform::of({0, 0}, rotation_, scale_);
    // The origin is chosen so that the pivot lands where it should after turning and scaling. For
    // size 100 by 50, anchor 0.5, scale 2 and position (200, 100), the pivot (50, 25) maps to
    // (100, 50). The origin is then (100, 50), or (150, 75) when placed by corner.
    transform.origin = position_ + ((placedByCorner_ ? pivot : Vec2{0, 0}) - transform.apply(pivot));
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::toLocal(Vec2 framePoint) const {
    const auto inverse = toWorld().inverse();
    return inverse ? inverse->apply(framePoint) : kNowhere;
}

bool Node::isClippedAt(Vec2 framePoint) const {
    if (clips_ && !contentRect().contains(toLocal(framePoint))) return true;
    return parent_ && parent_->isClippedAt(framePoint);
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

void Node::addChild(Ptr<Node> child, int z) {
    if (!child || child->parent_) return logAssert("a child must exist and have no parent yet");
    child->z_ = z;
    insert(child);
    if (running_) child->enter();
}

Ptr<Node> Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : *found;
}

void Node::removeChildByTag(int tag) {
    if (const auto child = childByTag(tag)) child->removeFromParent();
}

void Node::removeFromParent() {
    if (parent_) detach()->exit();
}

void Node::setZ(int z) {
    z_ = z;
    // The node is moved without exit or enter, so its actions and timers go on. The parent is
    // remembered first because detach clears parent_.
    if (Node* parent = parent_) parent->insert(detach());
}

void Node::insert(Ptr<Node> child) {
    child->parent_ = this;
    // The upper bound puts a newcomer behind its equals in the list: a z of 0 among 0, 0, 1 goes
    // to index 2.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

Ptr<Node> Node::detach() {
    // Taken before the erasure, which may drop the last other owner. The node must have a parent
    // here.
    Ptr<Node> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::enter() {
    if (running_) return;
    running_ = true;
    onEnter();
    for (const auto& child : std::vector(children_)) {
        // An earlier child may have removed this one, or all of us, as it entered.
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    // Done even for a node that is not running, since it can already hold actions and timers.
    actions_.removeAll();
    timers_.cancelAll();
    if (running_) {
        running_ = false;
        onExit();
    }
    for (const auto& child : std::vector(children_)) child->exit();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) const {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform world = parentToWorld * toParent();
    if (clips_) {
        renderer.clipped(world.apply(contentRect()), [&] { drawWithChildren(renderer, world); });
    } else {
        drawWithChildren(renderer, world);
    }
}

void Node::drawWithChildren(Renderer& renderer, const Transform& world) const {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, world);
    draw(renderer, world);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, world);
}

}  // namespace engine
