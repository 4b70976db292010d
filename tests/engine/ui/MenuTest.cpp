/*
 * Checks which button of a menu fires for a given course of the finger, and what cancels a press.
 * The fixture stacks two buttons whose callbacks append their tags to a list, so a test can play
 * several gestures and compare the whole list at the end.
 */
#include "engine/ui/Menu.h"

#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class MenuTest : public EngineTest {
protected:
    // The buttons' centres: two heights of 40 and a gap of 20 make 100, centred on y 384, which
    // puts the middles 30 above and below it.
    static constexpr Vec2 kUpper{512, 414}, kLower{512, 354};

    MenuTest() {
        writePicture("button.png", 100, 40, kRed);
        menu = scene().add<Menu>(0, Menu::Buttons{button(1), button(2)});
        menu->alignVertically(20);
    }

    Ptr<Button> button(int tag) {
        return std::make_shared<Button>("button.png", tag,
                                        [this](Button& sender) { fired.push_back(sender.tag()); });
    }
    // The cast is unchecked, so tag 1 must stay with a Button.
    Button& upper() { return static_cast<Button&>(*menu->childByTag(1)); }

    Ptr<Menu> menu;
    std::vector<int> fired;
};

TEST_F(MenuTest, StandsAtTheCentreAndPassesOnItsOpacity) {
    menu->setOpacity(128);
    const Image frame = host.shot();
    EXPECT_THAT(litArea(frame), IsBox(462, 334, 100, 100));
    EXPECT_THAT(pixelAt(frame, kUpper), LooksLike(Pixel{128, 0, 0, 255}));
}

TEST_F(MenuTest, FiresTheButtonThatTheFingerIsLiftedFrom) {
    host.tap(kUpper);
    // Slides from one button to the other and fires the second. The next drag ends on no button,
    // and the last begins on none, so neither fires.
    host.drag(kUpper, kLower, 0.1);
    host.drag(kUpper, {0, 0}, 0.1);
    host.drag({0, 0}, kUpper, 0.1);
    EXPECT_THAT(fired, ElementsAre(1, 2));
}

TEST_F(MenuTest, FollowsOneFingerAtATime) {
    host.down(kUpper, kLower);
    host.up();
    EXPECT_THAT(fired, ElementsAre(1));
}

TEST_F(MenuTest, WhatIsHiddenDisabledOrFlatDoesNotFire) {
    upper().setEnabled(false);
    host.tap(kUpper);
    upper().setEnabled(true);
    // Flat, the button still has its position at the tapped point, but it has no area to hit.
    upper().setScale(0);
    host.tap(kUpper);
    scene().setVisible(false);
    host.tap(kLower);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(MenuTest, AnInterruptedPressLetsGoWithoutFiring) {
    writePicture("pressed.png", 100, 40, kGreen);
    upper().setPictures("button.png", "pressed.png");
    host.down(kUpper);
    EXPECT_THAT(pixelAt(host.shot(), kUpper), LooksLike(kGreen));
    // Switching touch off and on ends the press, so lifting the finger afterwards fires nothing
    // and the normal picture returns.
    menu->setTouchEnabled(false);
    menu->setTouchEnabled(true);
    host.up();
    EXPECT_THAT(pixelAt(host.shot(), kUpper), LooksLike(kRed));
    host.tap(kLower);
    EXPECT_THAT(fired, ElementsAre(2));
}

TEST_F(MenuTest, AButtonMayDestroyItsMenu) {
    const std::weak_ptr<Menu> watched = menu;
    menu->add<Button>(0, "button.png", 3, [](Button& sender) { sender.parent()->removeFromParent(); })
        ->setX(200);
    // Leaves the scene as the menu's owner. The callback then removes the menu, and with it the
    // sender, while the touch is still being handled.
    menu.reset();
    // The button is 200 to the right of the menu's centre at 512.
    host.tap({712, 384});
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace lullamoor
