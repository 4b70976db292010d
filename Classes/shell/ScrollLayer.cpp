/*
 * Moves a strip of level buttons sideways, one page for each button, and keeps Which_Page up to
 * date for the next visit. The state runs from Arriving to Idle on a timer, to Dragging while a
 * finger pulls the strip, and back to Idle on release. Page moves after construction go through
 * settleOn, which moves the layer and notes the page afterwards.
 */
#include "Classes/shell/ScrollLayer.h"

#include <cmath>

#include "Classes/shell/Globals.h"
#include "Classes/shell/ZemScrollingMenuNew.h"

namespace lullamoor {
namespace {

constexpr float kPageWidth = kDesignFrame.x / 2;
constexpr int kTurningDrag = static_cast<int>(kDesignFrame.x) / 6;
constexpr float kTurnTime = 0.3f;
constexpr int kMostPages = 20;

float restingX(int page) {
    // Page 1 rests at 0 and page 3 at minus two page widths. Button 3 sits two widths to the
    // right, so the two cancel out.
    return static_cast<float>(1 - page) * kPageWidth;
}

}  // namespace

ScrollLayer::ScrollLayer(Menu::Buttons buttons, Rect touchArea)
    : items(std::move(buttons)), touchRect(touchArea) {
    int page = 0;
    for (const auto& item : items) item->setPosition({-restingX(++page), 25});
    add<ZemScrollingMenuNew>(0, items);
    setUpdating(true);

    // Ahead of the menu, which swallows the touches on its buttons.
    takeSingleTouches({.priority = -150, .swallows = false});
    setTouchEnabled(true);

    if (isScrollLayerFirstTime == 0) {
        // All the levels sweep past once, to show what is to come.
        after(3.5f, &ScrollLayer::setTouchON);
        setX(-5700);
        run(moveTo(3, {0, 0}));
    } else {
        after(0.1f, &ScrollLayer::setTouchON);
        currentPage = Which_Page;
        setX(restingX(currentPage));
    }
}

void ScrollLayer::moveToPage(int page) {
    settleOn(page, 0, Running_View == 1 ? 2 : kTurnTime);
}

void ScrollLayer::update() {
    // Full size needs a sum of exactly 0, as when the strip rests on that button's page; even a
    // small offset gives 0.8.
    for (const auto& item : items) item->setScale(position().x + item->position().x == 0 ? 1 : 0.8f);
}

bool ScrollLayer::touchBegan(const Touch& touch) {
    const Vec2 point = parent()->toLocal(touch.location);
    if (state == State::Idle && touchRect.contains(point)) state = State::Dragging;
    touchStartX = static_cast<int>(point.x);
    return true;
}

void ScrollLayer::touchMoved(const Touch& touch) {
    if (state != State::Dragging) return;
    setX(restingX(currentPage) + parent()->toLocal(touch.location).x - static_cast<float>(touchStartX));
}

void ScrollLayer::touchEnded(const Touch& touch) {
    if (state == State::Dragging) {
        const int dragged = static_cast<int>(parent()->toLocal(touch.location).x) - touchStartX;
        if (dragged < -kTurningDrag && currentPage < std::ssize(items)) {
            moveToNextPage();
        } else if (dragged > kTurningDrag && currentPage > 1) {
            moveToPreviousPage();
        } else {
            moveToPage(currentPage);
        }
        state = State::Idle;
        // Settles once more after the 0.3 second move is over. Cancelling first keeps a quick
        // second drag from leaving two of these pending.
        cancel(&ScrollLayer::touchOnOff);
        after(0.4f, &ScrollLayer::touchOnOff);
    }
    logDebug(" %f", position().x);
}

void ScrollLayer::turnTo(int page) {
    audio().playEffect("play button.mp3");
    settleOn(page, kTurnTime, kTurnTime);
}

void ScrollLayer::settleOn(int page, float seconds, float noteAfter) {
    currentPage = page;
    run(moveTo(seconds, {restingX(page), 0}));
    run(sequence(delay(noteAfter), call([this] { CHage_Tag(); })));
}

void ScrollLayer::CHage_Tag() {
    for (int page = 1; page <= kMostPages; ++page) {
        // With no page within 20 units, Which_Page keeps its old value.
        if (std::abs(position().x - restingX(page)) <= 20) Which_Page = page;
    }
    logDebug("Layer Position POSX*%f,POSY*%f", position().x, position().y);
    logDebug("Which Page = %d", Which_Page);
}

}  // namespace lullamoor
