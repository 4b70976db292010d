#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/Actions.h"

namespace engine {
namespace {

/// A finger that strays less than this is tapping, not dragging.
constexpr float kDeadZone = 8;

/// How far the content can be pulled past an end.
constexpr float kGive = 70;

// Speeds are in units a step; the shares are what is left after each step.
constexpr float kTopSpeed = 45;
constexpr float kStillSpeed = 0.2f;
constexpr float kGlideShare = 0.94f;
constexpr float kBrakeShare = 0.5f;
constexpr float kOvershootShare = 0.8f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction)
    : axis_(direction == Direction::Horizontal ? 0 : 1), container_(add<Layer>(0)) {
    setContentSize(viewSize);
    container_->setContentSize(viewSize);
    clipToContent();
    takeSingleTouches({.priority = 0, .swallows = false});
    setTouchEnabled(true);
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    dragging_ = false;
    setUpdating(false);
    container_->stopAllActions();
    seconds > 0 ? container_->run(moveTo(seconds, offset)) : container_->setPosition(offset);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!covers(touch.location)) return false;
    fingers_[touch.id] = along(touch.location);
    speed_ = 0;
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    // A finger that has left for the picture beside a palette is painting, not scrolling.
    if (!covers(touch.location)) return;
    if (!dragging_) {
        if (std::abs(along(touch.location) - fingers_[touch.id]) < kDeadZone) return;
        dragging_ = true;
        container_->stopAllActions();
        setUpdating(true);
    }
    const float distance =
        (along(touch.location) - along(touch.previous)) / static_cast<float>(fingers_.size());
    draggedThisStep_ += distance;
    pull(distance);
}

void ScrollView::touchEnded(const Touch& touch) {
    fingers_.erase(touch.id);
    if (fingers_.empty()) dragging_ = false;
}

void ScrollView::touchCancelled(const Touch& touch) {
    touchEnded(touch);
    speed_ = draggedThisStep_ = 0;
}

void ScrollView::update() {
    const float dragged = std::exchange(draggedThisStep_, 0);
    // Averaged over the last few steps, so that a finger that rests before it lifts does not flick.
    if (dragging_ || dragged != 0) speed_ = std::clamp((speed_ + dragged) / 2, -kTopSpeed, kTopSpeed);
    if (fingers_.empty()) glide();
}

bool ScrollView::covers(Vec2 framePoint) const {
    return isShown() && !isClippedAt(framePoint);
}

void ScrollView::setOffset(float offset) {
    axis_ == 0 ? container_->setX(offset) : container_->setY(offset);
}

float ScrollView::nearestRest(float offset) const {
    return std::clamp(offset, std::min((contentSize() - container_->contentSize())[axis_], 0.f), 0.f);
}

void ScrollView::pull(float distance) {
    const float goal = offset() + distance;
    const float beyond = goal - nearestRest(goal);
    if (beyond * distance <= 0) return setOffset(goal);

    // Past an end the content follows ever more reluctantly.
    const float resisted = std::min(std::abs(distance), std::abs(beyond));
    const float room = std::max(kGive - (std::abs(beyond) - resisted), 0.f);
    const float given = room * (1 - std::exp(-resisted / (2 * kGive)));
    setOffset(goal - std::copysign(resisted - given, distance));
}

void ScrollView::glide() {
    pull(speed_);
    const float rest = nearestRest(offset());
    const float overshoot = offset() - rest;
    speed_ *= overshoot == 0 ? kGlideShare : kBrakeShare;

    const bool settled = std::abs(speed_) < kStillSpeed && std::abs(overshoot) < 0.5f;
    setOffset(settled ? rest : rest + overshoot * kOvershootShare);
    setUpdating(!settled);
}

}  // namespace engine
