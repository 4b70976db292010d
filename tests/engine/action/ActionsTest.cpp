/*
 * Runs actions on a node of the test scene and checks their values, timing and order of events.
 * The host steps at 60 frames a second, so waits are often chosen to stop one frame before an
 * action ends. Order is checked through a shared story string, to which witnesses add + and -
 * marks and notes add words as they run.
 */
#include "engine/action/Actions.h"

#include "engine/scene/Sprite.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

/// Writes down when it is started and stopped.
class Witness : public CopyableAction<Witness> {
public:
    // The string is held by pointer, so copies of the action all write to the same story.
    Witness(double seconds, std::string name, std::string& story)
        : CopyableAction(seconds), name_(std::move(name)), story_(&story) {}

    void start(Playback&) override { *story_ += "+" + name_; }
    void stop(Playback&) override { *story_ += "-" + name_; }

private:
    std::string name_;
    std::string* story_;
};

class ActionsTest : public EngineTest {
protected:
    Action witness(double seconds, const char* name) { return Witness(seconds, name, story); }
    Action note(const char* word) {
        return call([this, word] { story += word; });
    }

    std::string story;
    Ptr<Node> node = scene().add<Node>(0);
};

const std::array kEasings{backIn, backOut, backInOut, bounceIn, bounceOut, elasticOut};

TEST_F(ActionsTest, EndExactlyOnTheirGoalsAndOnTimeUnderEveryEasing) {
    for (const auto ease : kEasings) {
        // The starting values are uneven on purpose: a goal reached by adding rounded differences
        // would miss the exact comparisons below.
        node->setPosition({1234.567f, -0.1f});
        node->setScale(3.3f);
        node->setRotation(-17.7f);
        node->setOpacity(200);
        node->run(ease(together(moveTo(0.7f, {0.3f, 511.9f}), scaleTo(0.7f, 0.1f), rotateTo(0.3f, 720.1f),
                                fadeTo(0.7f, 3))));
        // 0.7 seconds are 42 frames, so after 41 the group must still be running and the next step
        // must end it.
        host.wait(41 / 60.0);
        EXPECT_EQ(node->runningActionCount(), 1);
        host.step();
        EXPECT_EQ(node->runningActionCount(), 0);
        EXPECT_EQ(node->position(), Vec2(0.3f, 511.9f));
        EXPECT_EQ(node->scale(), Vec2(0.1f));
        EXPECT_EQ(node->rotation(), 720.1f);
        EXPECT_EQ(node->opacity(), 3);
    }
}

TEST_F(ActionsTest, EasingsOvershootOnTheirOwnSideAndNeverJump) {
    struct Reach {
        Action (*ease)(Action);
        float lowest, highest;
    };
    // The limits are for a move from 0 to 100. backIn first dips to about -10, backOut runs on to
    // 110, and the bounces stay within the range.
    for (const auto [ease, lowest, highest] :
         {Reach{backIn, -10, 100}, Reach{backOut, 0, 110}, Reach{backInOut, -10, 110},
          Reach{bounceIn, 0, 100}, Reach{bounceOut, 0, 100}, Reach{elasticOut, 0, 137}}) {
        node->setX(0);
        node->run(ease(moveTo(10, {100, 0})));
        // Starting the path with 0 gives the first step something to be compared with.
        std::vector<float> path{0};
        while (node->runningActionCount() > 0) {
            host.step();
            // The move takes 600 frames, and no two neighbouring frames may lie more than 3 apart.
            ASSERT_NEAR(node->position().x, path.back(), 3);
            path.push_back(node->position().x);
        }
        EXPECT_NEAR(std::ranges::min(path), lowest, 0.5);
        EXPECT_NEAR(std::ranges::max(path), highest, 0.5);
    }
}

TEST_F(ActionsTest, MovesOnOneNodeAddUp) {
    node->run(moveTo(1, {100, 0}));
    node->run(jumpBy(1, {20, 0}, 50, 1));
    host.wait(0.5);
    // Halfway, the move has given 50 and the jump 10, with the jump at its top of 50. Each action
    // adds its own change, so the 7 set by hand below also survives to the end.
    EXPECT_THAT(node->position(), IsAt(60, 50));
    node->setY(node->position().y + 7);
    host.wait(0.5);
    EXPECT_THAT(node->position(), IsAt(120, 7));
}

TEST_F(ActionsTest, AParallelGroupLastsAsLongAsItsLongestMember) {
    node->run(sequence(together(witness(0.2, "a"), witness(1, "b")), note("!")));
    host.wait(59 / 60.0);
    EXPECT_EQ(story, "+a+b-a");
    host.step();
    // The note runs in the same step that ends the longer witness, without losing a frame.
    EXPECT_EQ(story, "+a+b-a-b!");
}

TEST_F(ActionsTest, EachStepOfAnEasedSequenceStartsAndStopsOnce) {
    for (const auto ease : kEasings) {
        story.clear();
        // An easing may run backwards or reach its end more than once; a step already finished
        // must not start again because of it.
        node->run(
            ease(sequence(note("<"), witness(0.5, "a"), witness(0.4, "b"), witness(0.1, "c"), note(">"))));
        host.wait(1);
        EXPECT_EQ(story, "<+a-a+b-b+c-c>");
    }
}

TEST_F(ActionsTest, RemovingIsNotStopping) {
    node->run(witness(1, "a"));
    node->run(sequence(witness(0.1, "b"), call([this] { node->stopAllActions(); }), note("never")));
    host.wait(2);
    // Witness a is removed while running and so never writes -a, whereas b had already ended by
    // itself.
    EXPECT_EQ(story, "+a+b-b");
}

TEST_F(ActionsTest, ACallbackMayDestroyItsOwnNodeAndOthers) {
    // Weak pointers let the test see the nodes die without keeping them alive.
    const std::weak_ptr<Node> first = node;
    const std::weak_ptr<Node> second = scene().add<Node>(0);
    node->run(forever(sequence(call([&] {
                                   first.lock()->removeFromParent();
                                   second.lock()->removeFromParent();
                               }),
                               note("never"))));
    second.lock()->run(note("never"));
    // Drops the fixture's own share, so that removal from the parent inside the callback really
    // destroys the node while its action runs.
    node.reset();
    host.wait(0.1);
    EXPECT_EQ(story, "");
    EXPECT_TRUE(first.expired() && second.expired());
}

TEST_F(ActionsTest, AnActionStartedByACallbackRunsFromTheNextStep) {
    node->run(call([this] {
        node->stopAllActions();
        node->run(note("next"));
    }));
    host.step();
    // The new action must wait even though it was added during this step.
    EXPECT_EQ(story, "");
    host.step();
    EXPECT_EQ(story, "next");
}

TEST_F(ActionsTest, RepeatsDoNotDrift) {
    int passes = 0, instantPasses = 0;
    node->run(forever(sequence(delay(0.125f), call([&] { ++passes; }))));
    node->run(forever(call([&] { ++instantPasses; })));
    node->run(repeat(7, moveBy(0.11f, {10, 0})));
    host.wait(60);
    // 0.125 seconds are 7.5 frames. If the leftover half were dropped, each pass would take 8
    // frames and only 450 would fit into the minute.
    EXPECT_EQ(passes, 480);
    // An endless repeat of something that takes no time runs once a frame, or 60 * 60 times, and
    // does not hang the step.
    EXPECT_EQ(instantPasses, 3600);
    EXPECT_EQ(node->position(), Vec2(70, 0));
}

TEST_F(ActionsTest, AReversedActionUndoesItInTheOppositeOrder) {
    const Action there = sequence(moveBy(0.5f, {30, 40}), together(scaleBy(0.5f, 4), rotateBy(0.5f, 90)));
    node->run(sequence(there, there->reverse()));
    // The way there takes one second, and the next half second undoes only the scaling and
    // turning. The move is undone last, so the position is still 30, 40 here.
    host.wait(1.5);
    EXPECT_EQ(node->scale(), Vec2(1));
    EXPECT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->position(), Vec2(30, 40));
    host.wait(0.5);
    EXPECT_EQ(node->position(), Vec2(0, 0));
}

TEST_F(ActionsTest, AFrameAnimationTakesEachSizeButASwapKeepsTheRectangle) {
    writePicture("small.png", 10, 20);
    writePicture("large.png", 30, 40);
    const auto sprite = scene().add<Sprite>(0, "large.png");
    sprite->run(animate({"small.png", "large.png"}, 0.5f));
    host.wait(0.25);
    EXPECT_EQ(sprite->contentSize(), Size(10, 20));
    host.wait(1);
    // The animation ended after one second, and its last picture and size remain.
    EXPECT_EQ(sprite->contentSize(), Size(30, 40));
    sprite->setPicture("small.png");
    EXPECT_EQ(sprite->contentSize(), Size(30, 40));
}

TEST_F(ActionsTest, FollowingKeepsTheLeaderInTheMiddleWhileItLives) {
    node->run(follow(node->add<Node>(0)));
    node->children().front()->setX(2000);
    host.step();
    // The node is shifted against its own child: half the screen's width less 2000 gives -1488.
    EXPECT_EQ(node->position().x, 512 - 2000);
    // Following does not keep the leader alive; once it is gone the node stays where it was.
    node->children().front()->removeFromParent();
    host.step();
    EXPECT_EQ(node->position().x, 512 - 2000);
}

}  // namespace
}  // namespace lullamoor
