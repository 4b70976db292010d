/*
 * Checks in which 60 Hz step a node's timers call back. The tests hand Clock methods to the
 * scheduling calls, let host.wait run the steps, and read what was noted. tick passes control to
 * the replaceable onTick, and noteTick turns host time into a step number, so 30 stands for half a
 * second.
 */
#include "engine/action/Actions.h"

#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

struct Clock : Node {
    void tick() { onTick(); }
    void ring(int bell) { rung.push_back(bell); }

    std::function<void()> onTick;
    std::vector<int> rung;
};

class TimersTest : public EngineTest {
protected:
    TimersTest() {
        clock->onTick = [this] { noteTick(); };
    }
    void noteTick() { ticks.push_back(static_cast<int>(std::lround(host.time() * 60))); }

    Ptr<Clock> clock = scene().add<Clock>(0);
    std::vector<int> ticks;  ///< The steps in which the clock ticked.
};

TEST_F(TimersTest, SeesAnActionOfItsOwnLengthFinished) {
    const auto later = scene().add<Node>(1);
    // A third and two thirds are rounded separately, so their sum may miss the whole slightly. The
    // timer is set before the action starts, yet must find x at 100.
    for (const float seconds : {0.f, 0.1f, 0.3f, 0.35f, 1.88f, 2.11f, 7.f}) {
        std::optional<float> seen;
        clock->onTick = [&] { seen = later->position().x; };
        later->setX(0);
        clock->after(seconds, &Clock::tick);
        later->run(sequence(moveTo(seconds / 3, {7, 0}), moveTo(seconds * 2 / 3, {100, 0})));
        host.wait(seconds + 0.1);
        EXPECT_EQ(seen, 100) << seconds;
    }
}

TEST_F(TimersTest, FiresAfterItsFirstDelayAndThenAsOftenAsAsked) {
    clock->schedule({.interval = 0.1f, .firstDelay = 0.5f, .times = 3}, &Clock::tick);
    host.wait(2);
    EXPECT_THAT(ticks, ElementsAre(30, 36, 42));
    EXPECT_FALSE(clock->isScheduled(&Clock::tick));
}

TEST_F(TimersTest, AOneShotMayRearmItselfAndADelayOfZeroIsTheNextStep) {
    clock->onTick = [this] {
        noteTick();
        if (ticks.size() < 3) clock->after(0, &Clock::tick);
    };
    clock->after(0, &Clock::tick);
    host.wait(1);
    EXPECT_THAT(ticks, ElementsAre(1, 2, 3));
}

TEST_F(TimersTest, SchedulingAPendingTimerChangesOnlyItsInterval) {
    clock->after(1, &Clock::tick);
    host.wait(0.5);
    // Asking again keeps the half second already waited, so it fires at step 60, not 90. The
    // repeating timer starts at step 120, and its shorter interval counts from there: 150, 180.
    clock->after(1, &Clock::tick);
    host.wait(1.5);
    clock->every(1, &Clock::tick);
    host.wait(0.25);
    clock->every(0.5f, &Clock::tick);
    host.wait(0.75);
    EXPECT_THAT(ticks, ElementsAre(60, 150, 180));
}

TEST_F(TimersTest, OneCancelledEarlierInTheStepDoesNotFire) {
    // The tick was scheduled before the bells, so it runs first in their common step. The bell
    // number tells the timers apart: 1 and 3 stay.
    clock->onTick = [this] { clock->cancel(&Clock::ring, 2); };
    clock->after(0.5f, &Clock::tick);
    for (const int bell : {1, 2, 3}) clock->after(0.5f, &Clock::ring, bell);
    host.wait(1);
    EXPECT_THAT(clock->rung, ElementsAre(1, 3));
}

TEST_F(TimersTest, WaitUntilTheSceneRunsAndWhilePaused) {
    const auto next = std::make_shared<Scene>();
    clock->removeFromParent();
    next->addChild(clock);
    clock->after(0.5f, &Clock::tick);
    clock->run(moveTo(0.5f, {30, 0}));
    host.wait(1);
    // Only now, at step 60, does the clock's time begin. 15 steps bring x to half of 30, 60 paused
    // steps add nothing, and the last 15 end at 150.
    director().replaceScene(next);
    host.wait(0.25);
    clock->pause();
    host.wait(1);
    EXPECT_THAT(clock->position(), IsAt(15, 0));
    clock->resume();
    host.wait(1);
    EXPECT_THAT(ticks, ElementsAre(150));
}

TEST_F(TimersTest, EndWhenAnAncestorIsRemoved) {
    const auto inner = clock->add<Clock>(0);
    inner->everyStep(&Clock::ring, 1);
    clock->removeFromParent();
    // Coming back does not revive the child's timer.
    scene().addChild(clock);
    host.wait(0.1);
    EXPECT_THAT(inner->rung, IsEmpty());
}

}  // namespace
}  // namespace lullamoor
