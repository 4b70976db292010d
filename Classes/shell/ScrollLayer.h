#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The level map's strip of buttons: it follows the finger sideways and settles with one button in the
/// middle.
class ScrollLayer : public Layer {
public:
    /// A drag starts only inside `touchArea`, which is in the parent's space.
    ScrollLayer(Menu::Buttons buttons, Rect touchArea);

    /// Pages count from 1.
    void moveToPage(int page);

private:
    enum class State { Arriving, Idle, Dragging };

    void update() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void moveToNextPage() { turnTo(currentPage + 1); }
    void moveToPreviousPage() { turnTo(currentPage - 1); }
    void turnTo(int page);
    void settleOn(int page, float seconds, float noteAfter);
    void touchOnOff() { moveToPage(currentPage); }
    void setTouchON() { state = State::Idle; }
    void CHage_Tag();

    const Menu::Buttons items;
    const Rect touchRect;
    State state = State::Arriving;
    int currentPage = 1;
    int touchStartX = 0;
};

}  // namespace lullamoor
