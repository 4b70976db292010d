/*
 * Tells a tap on the strip from a drag by comparing where the touch began, last moved and was
 * released.
 */
#include "Classes/shell/ZemScrollingMenuNew.h"

namespace lullamoor {
namespace {

constexpr float kDriftLimit = 15;

bool isNearTheMiddle(Vec2 point) {
    return point.x > 276 && point.x < 758 && point.y > 187 && point.y < 570;
}

}  // namespace

bool ZemScrollingMenuNew::touchBegan(const Touch& touch) {
    if (!Menu::touchBegan(touch)) return false;
    startX = touch.location.x;
    return true;
}

void ZemScrollingMenuNew::touchMoved(const Touch& touch) {
    movedX = touch.location.x;
    Menu::touchMoved(touch);
}

bool ZemScrollingMenuNew::firesOnRelease(const Touch& touch) const {
    if (movedX == startX) return true;
    // Measured in the direction of the last move: from 500 to 510 is a drift of 10 and may fire,
    // 515 is too far.
    const float drift = movedX > startX ? touch.location.x - startX : startX - touch.location.x;
    return drift < kDriftLimit && isNearTheMiddle(touch.location);
}

}  // namespace lullamoor
