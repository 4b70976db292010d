/*
 * Decides when a touched button fires: with a rule, on a release that passes the drift and range
 * test against the point kept at touch-down; without one, during the touch-down itself.
 */
#include "Classes/kit/FilteringMenu.h"

#include <cstdlib>

namespace lullamoor {

FilteringMenu::FilteringMenu(const Buttons& buttons, std::optional<ReleaseRule> rule)
    : Menu(buttons), rule_(rule) {
    takeSingleTouches({.priority = 0, .swallows = false});
}

bool FilteringMenu::touchBegan(const Touch& touch) {
    if (!Menu::touchBegan(touch)) return false;
    touchDown_ = touch.location;
    if (const Ptr<Button> touched = trackedButton(); !rule_) touched->fire();
    return true;
}

bool FilteringMenu::firesOnRelease(const Touch& touch) const {
    if (!rule_) return false;
    const float release = touch.location[rule_->axis];
    // Both ends lose their fractions first, so under a limit of 10 a slide from 300.9 to 310.1
    // counts as 10 and does not fire.
    const int drift = std::abs(static_cast<int>(release) - static_cast<int>(touchDown_[rule_->axis]));
    return drift < rule_->driftLimit && release > rule_->low && release < rule_->high;
}

bool MenuTouchDown::touchBegan(const Touch& touch) {
    logDebug("menu scroll");
    return FilteringMenu::touchBegan(touch);
}

}  // namespace lullamoor
