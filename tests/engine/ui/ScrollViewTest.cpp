/*
 * Drives a scroll view with simulated fingers and checks where its content comes to rest. The
 * fixture's vertical view is 400 high and its content 1400, so the offset rests between 400 - 1400
 * = -1000 and 0. The view covers y from 100 to 500 on the screen, which decides what a finger can
 * reach.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Menu.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        view->setPosition({100, 100});
        view->container().setContentSize({150, 1400});
    }

    float offset() const { return view->contentOffset().y; }

    Ptr<ScrollView> view = scene().add<ScrollView>(0, Size{120, 400}, ScrollView::Direction::Vertical);
};

TEST_F(ScrollViewTest, ClipsItsContentButNothingDrawnAfterIt) {
    view->container().add<ColorLayer>(0, Color{}, 255)->setPosition({-50, -50});
    EXPECT_THAT(litArea(host.shot()), IsBox(100, 100, 120, 400));
    scene().add<ColorLayer>(1, Color{}, 255)->setPosition({1000, 700});
    // The lit area is one box round everything drawn. The second layer stretches it to the
    // screen's corner, 1024 - 100 = 924 by 768 - 100 = 668, which it could not do if it were still
    // clipped.
    EXPECT_THAT(litArea(host.shot()), IsBox(100, 100, 924, 668));
}

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAfterADeadZone) {
    host.down({150, 450});
    host.move({150, 446});
    EXPECT_EQ(offset(), 0);
    host.slideTo({200, 246}, 0.3);
    // Scrolling counts from where the dead zone was left: 246 - 446 = -200, not -204.
    EXPECT_THAT(view->contentOffset(), IsAt(0, -200));
    // Holding still before lifting leaves no speed for a glide.
    host.wait(0.3);
    host.up();
    host.wait(1);
    EXPECT_NEAR(offset(), -200, 0.01);
}

TEST_F(ScrollViewTest, ScrollsSidewaysToo) {
    const auto row = scene().add<ScrollView>(0, Size{400, 80}, ScrollView::Direction::Horizontal);
    row->container().setContentSize({700, 200});
    host.drag({390, 70}, {10, 10}, 0.3);
    host.wait(2);
    // The finger travels 380, but the row ends at 400 - 700 = -300.
    EXPECT_EQ(row->contentOffset(), Vec2(-300, 0));
}

TEST_F(ScrollViewTest, GlidesAfterAFlickUntilAFingerCatchesIt) {
    host.drag({150, 450}, {150, 330}, 0.1);
    host.wait(0.2);
    const float caught = offset();
    EXPECT_LT(caught, -220);
    host.down({150, 300});
    host.wait(0.2);
    host.up();
    host.wait(1);
    EXPECT_NEAR(offset(), caught, 12);
}

TEST_F(ScrollViewTest, GivesALittlePastEitherEndAndSpringsBack) {
    for (const auto& [rest, from, to] : {std::array{0.f, 110.f, 490.f}, std::array{-1000.f, 490.f, 110.f}}) {
        view->setContentOffset({0, rest});
        host.drag({150, from}, {150, to}, 0.3);
        // The share of the finger's 380 units that the content followed past its end, positive in
        // both directions.
        const float given = (offset() - rest) / (to - from);
        EXPECT_GT(given, 0.05);
        EXPECT_LT(given, 0.25);
        host.wait(1);
        EXPECT_EQ(offset(), rest);
    }
}

TEST_F(ScrollViewTest, IgnoresFingersOutsideItOrWhileHidden) {
    host.drag({150, 600}, {150, 200}, 0.2);
    // This finger starts inside, whose right edge is at 220, but leaves sideways before it moves
    // along the axis.
    host.down({210, 400});
    host.move({300, 400});
    host.slideTo({300, 150}, 0.2);
    host.up();
    scene().setVisible(false);
    host.drag({150, 450}, {150, 200}, 0.2);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, SlidesInFromOutsideItsRangeEvenIfTapped) {
    host.drag({150, 450}, {150, 330}, 0.1);
    // Setting an offset ends the glide and may go beyond the range.
    view->setContentOffset({0, 500});
    host.wait(1);
    EXPECT_EQ(offset(), 500);
    view->setContentOffset({0, -1100}, 1);
    host.tap({150, 300});
    host.wait(2);
    EXPECT_EQ(offset(), -1100);
}

TEST_F(ScrollViewTest, AButtonScrolledOutOfViewCannotBePressed) {
    writePicture("button.png", 50, 50);
    int presses = 0;
    const auto menu = view->container().add<Menu>(0);
    menu->add<Button>(0, "button.png", 0, [&](Button&) { ++presses; });
    // On the screen the button is at (100 + 60, 100 + 500), below the view's lower edge at 500.
    menu->setPosition({60, 500});
    host.tap({160, 600});
    EXPECT_EQ(presses, 0);
    view->setContentOffset({0, -200});
    host.tap({160, 400});
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace lullamoor
