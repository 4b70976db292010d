#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The menu of the level map's strip. Only a tap near the middle fires, so that a drag never starts a level.
class ZemScrollingMenuNew : public Menu {
public:
    using Menu::Menu;

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    bool firesOnRelease(const Touch& touch) const override;

    float startX = 0;
    float movedX = 0;  ///< Of the last move, which may belong to an earlier touch.
};

}  // namespace lullamoor
