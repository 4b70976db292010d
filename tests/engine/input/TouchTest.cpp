/*
 * Sends raw finger events to the runtime and checks what the layers are told. Events are gathered
 * and handed out in a step: first to layers that take single touches, by priority, then as sets to
 * the others, unless a claimant has swallowed the touch. All layers write to one story, so a test
 * can compare the order across layers.
 */
#include "engine/input/Touch.h"

#include "engine/log/Log.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

using Story = std::vector<std::string>;

/// Takes touches in sets, and writes each down as its phase and the fingers' x.
struct Canvas : Layer {
    explicit Canvas(Story& story) : story(story) { setTouchEnabled(true); }

    void touchesBegan(const Touches& touches) override { note("down", touches); }
    void touchesMoved(const Touches& touches) override { note("move", touches); }
    void touchesEnded(const Touches& touches) override { note("up", touches); }
    void note(std::string line, const Touches& touches) {
        for (const Touch& touch : touches) line += formatted(" %g", touch.location.x);
        story.push_back(line);
    }

    Story& story;
};

/// Claims every single touch.
struct Claimant : Layer {
    Claimant(Story& story, std::string name, int priority, bool swallows)
        : story(story), name(std::move(name)) {
        takeSingleTouches({priority, swallows});
        setTouchEnabled(true);
    }

    bool touchBegan(const Touch&) override {
        story.push_back(name);
        if (onTouch) onTouch();
        // Claiming the touch is what entitles this layer to hear of its end or cancellation.
        return true;
    }
    void touchEnded(const Touch&) override { story.push_back(name + " up"); }
    void touchCancelled(const Touch&) override { story.push_back(name + " cancelled"); }

    Story& story;
    std::string name;
    std::function<void()> onTouch;
};

/// The story comes first, because layers still write to it as the scene ends.
struct StoryKeeper {
    Story story;
};

// Bases are destroyed in reverse order, so the story outlives the scene that EngineTest holds. As
// a member of this class it would be gone before the layers.
class TouchTest : protected StoryKeeper, public EngineTest {
protected:
    void send(TouchPhase phase, int id, float x) { host.runtime().touch(phase, id, {x, 0}); }

    Ptr<Canvas> canvas = scene().add<Canvas>(0, story);
};

TEST_F(TouchTest, AStepBringsOneMoveAndTheLastIsNotLostBeforeARelease) {
    send(TouchPhase::Began, 0, 1);
    // Only the latest position counts. The release forces the waiting move out first, so "move 4"
    // comes before "up 4".
    for (const float x : {2, 3, 4}) send(TouchPhase::Moved, 0, x);
    send(TouchPhase::Ended, 0, 4);
    send(TouchPhase::Began, 0, 5);
    // With no release behind it, this move waits for the step after the one that brings its
    // "down".
    send(TouchPhase::Moved, 0, 6);
    host.step();
    EXPECT_THAT(story, ElementsAre("down 1", "move 4", "up 4", "down 5"));
    host.step();
    EXPECT_EQ(story.back(), "move 6");
}

TEST_F(TouchTest, FingersThatMoveInOneStepArriveAsOneSet) {
    host.down({1, 0}, Vec2{10, 0});
    send(TouchPhase::Moved, 1, 11);
    send(TouchPhase::Moved, 0, 2);
    send(TouchPhase::Moved, 1, 12);
    host.step();
    // Finger 1 moved first, but the set keeps the order 0, 1, and 12 has replaced 11.
    EXPECT_THAT(story, ElementsAre("down 1 10", "move 2 12"));
}

TEST_F(TouchTest, ImpossibleEventsAreDropped) {
    // Finger 3 is not down yet, so its move and release mean nothing. Once it is down, a second
    // press at 9 is ignored.
    send(TouchPhase::Moved, 3, 1);
    send(TouchPhase::Ended, 3, 1);
    send(TouchPhase::Began, 3, 2);
    send(TouchPhase::Began, 3, 9);
    host.step();
    EXPECT_THAT(story, ElementsAre("down 2"));
}

TEST_F(TouchTest, SingleTouchesGoByPriorityThenToTheLaterAndStopWhereSwallowed) {
    scene().add<Claimant>(0, story, "first", -5, false);
    const auto popup = scene().add<Claimant>(0, story, "popup", 0, true);
    popup->add<Claimant>(0, story, "button", 0, false);
    scene().add<Claimant>(0, story, "last", 5, false);
    host.tap({1, 0});
    // Lower priority numbers go first. At equal priority the button, added later, precedes its
    // popup. The popup swallows, so neither "last" nor the canvas hears of the touch.
    EXPECT_THAT(story, ElementsAre("first", "button", "popup", "first up", "button up", "popup up"));

    story.clear();
    // This takes the button along. Nobody swallows now, and the touch gets through to the canvas.
    popup->removeFromParent();
    host.down({1, 0});
    EXPECT_THAT(story, ElementsAre("first", "last", "down 1"));
}

TEST_F(TouchTest, AHandlerMayRemoveAndAddListeners) {
    const auto victim = scene().add<Claimant>(0, story, "victim", 1, false);
    Claimant* first = scene().add<Claimant>(0, story, "first", 0, false).get();
    // This runs while the touch is being handed out. The victim is gone before its turn, the
    // newcomer is not asked about a touch that began without it, and the layer that removed itself
    // still gets its cancellation.
    first->onTouch = [&] {
        victim->removeFromParent();
        first->removeFromParent();
        scene().add<Claimant>(0, story, "newcomer", 2, false);
    };
    host.tap({1, 0});
    EXPECT_THAT(story, ElementsAre("first", "first cancelled", "down 1", "up 1"));
}

TEST_F(TouchTest, ALayerSwitchedOnAgainSeesTheFingersThatAreStillDown) {
    canvas->setTouchEnabled(false);
    host.down({1, 0});
    // The finger went down while the layer was off, so its story starts with a move and no "down".
    canvas->setTouchEnabled(true);
    host.move({2, 0});
    EXPECT_THAT(story, ElementsAre("move 2"));
}

TEST_F(TouchTest, TheBackgroundAndLostFocusEndEveryTouch) {
    scene().add<Claimant>(0, story, "tool", 0, false);
    for (const auto leave : {&Runtime::enterBackground, &Runtime::loseFocus}) {
        host.down({1, 0});
        story.clear();
        // This move is still waiting when the game is left, and has to be delivered before the
        // touch ends.
        send(TouchPhase::Moved, 0, 2);
        (host.runtime().*leave)();
        host.runtime().enterForeground();
        // The finger no longer counts as down, so neither this move nor the release may reach a
        // layer.
        host.move({3, 0});
        host.up();
        EXPECT_THAT(story, ElementsAre("move 2", "tool cancelled", "up 2"));
    }
}

}  // namespace
}  // namespace lullamoor
