/*
 * Checks how mouse and touch input becomes numbered fingers. The fixture writes each touch that
 * comes out as a line such as "move 0 3,3", and the tests compare the whole list, so that an extra
 * event fails as surely as a lost one.
 */
#include "host/desktop/Pointers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace lullamoor {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Pointers::Pointer kMouse{-1, 0}, kThumb{7, 100}, kIndex{7, 101};

class PointersTest : public testing::Test {
protected:
    std::vector<std::string> heard;
    Pointers pointers{[this](TouchPhase phase, int finger, Vec2 point) {
        const char* verb = phase == TouchPhase::Began ? "down" : phase == TouchPhase::Moved ? "move" : "up";
        heard.push_back(formatted("%s %d %g,%g", verb, finger, point.x, point.y));
    }};
};

TEST_F(PointersTest, WithoutMultiTouchASecondFingerIsNeverHeardOf) {
    pointers.move(kMouse, {9, 9});
    pointers.press(kThumb, {1, 1});
    pointers.press(kIndex, {2, 2});
    // A move to the same point is not passed on.
    pointers.move(kThumb, {1, 1});
    pointers.move(kThumb, {3, 3});
    pointers.release(kThumb);
    pointers.move(kIndex, {4, 4});
    // The second finger stays unheard even after the first has gone.
    pointers.release(kIndex);
    EXPECT_THAT(heard, ElementsAre("down 0 1,1", "move 0 3,3", "up 0 3,3"));
}

TEST_F(PointersTest, WithMultiTouchEachFingerKeepsItsNumber) {
    pointers.setMultiTouch(true);
    pointers.press(kThumb, {1, 1});
    pointers.press(kIndex, {2, 2});
    pointers.release(kThumb);
    // The thumb's number 0 is free again and goes to the mouse, while the index finger keeps 1.
    pointers.press(kMouse, {3, 3});
    pointers.move(kIndex, {4, 4});
    EXPECT_THAT(heard, ElementsAre("down 0 1,1", "down 1 2,2", "up 0 1,1", "down 0 3,3", "move 1 4,4"));
}

TEST_F(PointersTest, APinchIsTwoMirroredFingersThatNeverCross) {
    pointers.pinch(kMouse, {500, 300});
    pointers.press(kThumb, {1, 1});
    // The fingers start 20 either side of the centre. Moving by (80, 40) takes each (20, 10)
    // further, in opposite directions.
    pointers.move(kMouse, {580, 340});
    // Far past the centre, they stop 4 from it.
    pointers.move(kMouse, {0, 300});
    pointers.release(kMouse);
    EXPECT_THAT(heard, ElementsAre("down 0 520,300", "down 1 480,300", "move 0 540,310", "move 1 460,290",
                                   "move 0 504,300", "move 1 496,300", "up 0 504,300", "up 1 496,300"));
}

TEST_F(PointersTest, AFingerLostWithTheFocusDoesNotBlockTheNext) {
    pointers.press(kThumb, {1, 1});
    // No "up" is sent, yet number 0 is free for the next press.
    pointers.forget();
    pointers.move(kThumb, {2, 2});
    pointers.press(kIndex, {3, 3});
    EXPECT_THAT(heard, ElementsAre("down 0 1,1", "down 0 3,3"));
}

}  // namespace
}  // namespace lullamoor
