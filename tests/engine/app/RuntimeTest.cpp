/*
 * Feeds the runtime frames of chosen lengths and counts the fixed steps it makes of them, through
 * an endless action that raises steps. It also covers tasks posted by another thread and the
 * mapping between surface and frame.
 */
#include "engine/app/Runtime.h"

#include <thread>

#include "engine/action/Actions.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class RuntimeTest : public EngineTest {
protected:
    RuntimeTest() {
        scene().run(forever(call([this] { ++steps; })));
    }

    int steps = 0;
};

TEST_F(RuntimeTest, TakesSixtyStepsASecondOnAnyDisplay) {
    for (const int rate : {20, 30, 50, 60, 75, 144}) {
        steps = 0;
        // Ten seconds are 600 steps at any rate: at 20 Hz a frame has to yield three, at 144 Hz
        // many yield none.
        for (int frame = 0; frame < rate * 10; ++frame) host.runtime().advance(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate << " Hz";
    }
}

TEST_F(RuntimeTest, AJitteryDisplayStillGetsOneStepAFrame) {
    for (int frame = 1; frame <= 100; ++frame) {
        // Frames last about 15.7 and 17.7 ms. Merely adding up time would give the first frame no
        // step.
        host.runtime().advance(1 / 60.0 + (frame % 2 ? -0.001 : 0.001));
        ASSERT_EQ(steps, frame);
    }
}

TEST_F(RuntimeTest, AStallIsDropped) {
    host.runtime().advance(30);
    host.runtime().advance(1 / 60.0);
    EXPECT_LE(steps, 5);
}

TEST_F(RuntimeTest, TasksFromOtherThreadsRunOnTheGameThreadEvenInTheBackground) {
    std::thread::id ranOn;
    host.runtime().enterBackground();
    // The join makes sure that the task is queued before the step.
    std::thread([&] { host.runtime().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    host.step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(steps, 0);
    host.runtime().enterForeground();
    host.step();
    EXPECT_EQ(steps, 1);
}

TEST_F(RuntimeTest, TheFrameIsStretchedOverTheSurface) {
    host.draw();
    host.runtime().surfaceResized(512, 192);
    // x is 128 / 512 of 1024. y is measured from the other edge: 768 - 48 / 192 * 768 = 576.
    EXPECT_THAT(host.runtime().toFrame({128, 48}), IsAt(256, 576));
    scene().add<ColorLayer>(0, Color{}, 255)->setPosition({512, 384});
    EXPECT_THAT(litArea(host.shot()), IsBox(256, 96, 256, 96));
}

}  // namespace
}  // namespace lullamoor
