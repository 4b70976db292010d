/*
 * Follows one finger from the button it lands on to the one it is lifted from, keeping the button
 * below it pressed on the way. `tracking_` tells that a finger is being followed, and `tracked_`
 * which button is under it, so the second may be null while the first is true. The other touch
 * methods expect a `touchBegan` that returned true.
 */
#include "engine/ui/Menu.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/log/Log.h"

namespace engine {

Menu::Menu(const Buttons& buttons) {
    takeSingleTouches({.priority = -128, .swallows = true});
    setTouchEnabled(true);
    setPosition(contentSize() / 2.f);
    for (const auto& button : buttons) addChild(button);
}

void Menu::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    for (const auto& child : children()) child->setOpacity(opacity);
}

void Menu::setColor(Color color) {
    Layer::setColor(color);
    for (const auto& child : children()) child->setColor(color);
}

bool Menu::touchBegan(const Touch& touch) {
    // A second finger is refused while one is followed. A touch that misses the buttons is refused
    // too, and is then not swallowed.
    if (tracking_ || !isShown()) return false;
    track(buttonAt(touch.location));
    tracking_ = tracked_ != nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch) {
    expectTracking("moved");
    track(buttonAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    expectTracking("ended");
    // The button is held here and the tracking state cleared before it fires, so the callback
    // finds the menu ready for another touch.
    const Ptr<Button> released = tracked_;
    track(nullptr);
    tracking_ = false;
    if (released && firesOnRelease(touch)) released->fire();
}

void Menu::touchCancelled(const Touch&) {
    expectTracking("cancelled");
    track(nullptr);
    tracking_ = false;
}

Ptr<Button> Menu::buttonAt(Vec2 framePoint) const {
    if (isClippedAt(framePoint)) return nullptr;
    // Where buttons overlap, the first child in order wins.
    for (const auto& child : children()) {
        auto button = std::dynamic_pointer_cast<Button>(child);
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        if (Rect::of(button->contentSize()).contains(button->toLocal(framePoint))) return button;
    }
    return nullptr;
}

void Menu::track(Ptr<Button> button) {
    if (tracked_) tracked_->setPressed(false);
    tracked_ = std::move(button);
    if (tracked_) tracked_->setPressed(true);
}

void Menu::expectTracking(const char* phase) const {
    if (!tracking_) logAssert(formatted("menu touch %s: invalid state", phase).c_str());
}

void Menu::align(Vec2 direction, float spacing) {
    const auto extentOf = [direction](const Node& node) {
        return std::abs(glm::dot(node.contentSize() * node.scale(), direction));
    };
    // Starts a gap short, as there is one gap fewer than there are children. Extents of 100 and 60
    // with a spacing of 10 give 170, so the row runs from -85 to 85 and the centres fall at -35
    // and 55.
    float length = -spacing;
    for (const auto& child : children()) length += extentOf(*child) + spacing;

    float along = -length / 2;
    for (const auto& child : children()) {
        child->setPosition(direction * (along + extentOf(*child) / 2));
        along += extentOf(*child) + spacing;
    }
}

}  // namespace engine
