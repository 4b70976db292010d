/*
 * Plays a small two-part doll through its bones, slots, animation queue and file parsers. The doll
 * is described by JSON and atlas texts that the fixture writes to disk before loading them, and
 * the parser tests damage the same texts. Playback tests advance the host's clock and then read
 * bone poses, boxes or pixels. Many expected numbers follow from the setup pose in the JSON, so a
 * change there touches tests far below.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/Atlas.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

// The arm sits at (100, 0), turned to point up and stretched to twice its length, so the hand's
// offset of 50 becomes 100 and puts it at (100, 100). Walk moves only the root and Wave only the
// arm, which lets tests tell them apart. Still has no length and no keys.
const std::string kDoll = R"({
    "bones": [{"name": "root"},
              {"name": "arm", "parent": "root", "x": 100, "rotation": 90, "scaleX": 2},
              {"name": "hand", "parent": "arm", "x": 50}],
    "slots": [{"name": "body", "bone": "root", "attachment": "plain",
               "attachments": {"plain": {"region": "red part", "width": 40, "height": 20},
                               "cold": {"region": "blue", "width": 40, "height": 20}}},
              {"name": "glove", "bone": "hand", "attachment": "glove",
               "attachments": {"glove": {"region": "blue", "x": 5, "width": 10, "height": 10}}}],
    "animations": {
        "Walk": {"duration": 1, "bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 60}]}}},
        "Wave": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 360}],
                                                  "scale": [{"time": 0.5, "x": 0.5}]}}},
        "Shiver": {"duration": 1, "slots": {
            "body": {"attachment": [{"time": 0.5, "name": "cold"}], "opacity": [{"time": 0, "value": 0.5}]},
            "glove": {"attachment": [{"time": 1, "name": null}]}}},
        "Still": {"duration": 0}}})";
// A region's name runs to the end of its line and may contain spaces. The regions stay 2 pixels
// inside their quarters of the 100-pixel picture, away from the neighbouring colours.
const std::string kAtlas = "doll.png\n2 52 46 46 red part\n2 2 46 46 blue\n";

// Swaps the first occurrence only. The part must occur in the text, or replace() throws for an
// invalid position.
std::string replaced(std::string text, const std::string& part, const std::string& replacement) {
    return text.replace(text.find(part), part.size(), replacement);
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        EXPECT_TRUE(writePng(assets / "doll.png", quarters(100)));
        writeAsset("doll.json", kDoll);
        writeAsset("doll.atlas", kAtlas);
        doll = scene().add<Skeleton>(0, "doll.json", "doll.atlas", Vec2{300, 300});
    }

    // Measured in the doll's own space, so it starts at 0 although the doll stands at x 300.
    float walked() const { return doll->bone("root").value().worldPosition.x; }
    Pixel bodyColor() { return pixelAt(host.shot(), {300, 300}); }

    Ptr<Skeleton> doll;
};

TEST_F(SkeletonTest, PartsHangOnTheirBonesAndGoOutInOneCall) {
    const BonePose hand = doll->bone("hand").value();
    EXPECT_THAT(hand.worldPosition, IsAt(100, 100));
    EXPECT_THAT(hand.worldScale, IsAt(2, 1));
    EXPECT_FALSE(doll->bone("tail"));

    const Image frame = host.shot();
    EXPECT_THAT(pixelAt(frame, {300, 300}), LooksLike(kRed));
    EXPECT_THAT(pixelAt(frame, {400, 410}), LooksLike(kBlue));
    // The body spans x 280 to 320 and y 290 to 310. The glove is centred 10 above the hand, as its
    // offset of 5 is stretched too, and covers 395 to 405 by 400 to 420. Together they make 125 by
    // 130.
    EXPECT_THAT(litArea(frame), IsBox(280, 290, 125, 130));
    EXPECT_THAT(doll->boundingBox(), IsBox(280, 290, 125, 130));
    // Both parts come from the same picture, so they can share a draw call.
    EXPECT_EQ(drawCallsOfAFrame(host), 1);

    // The anchor has no say: the doll scales about its own origin, which stays at (300, 300).
    doll->setAnchor({0.5f, 0});
    doll->setScale(0.5f);
    EXPECT_THAT(doll->boundingBox(), IsBox(290, 295, 62.5, 65));
}

TEST_F(SkeletonTest, KeysAddToTheSetupPoseAndScaleIt) {
    doll->queue("Wave");
    host.wait(0.25);
    // A quarter of the 360 degrees is added to the arm's 90. The scale key multiplies instead, 2
    // by 0.5, and holds even before its own time, so the hand is 50 to the left of the arm.
    EXPECT_NEAR(doll->bone("arm")->localRotation, 180, 0.01);
    EXPECT_THAT(doll->bone("hand")->worldPosition, IsAt(50, 0));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheEndOfAPassAndTheLastHoldsItsPose) {
    doll->queue("Wave", true);
    // Halfway through the third pass. Wave must finish it at 3 seconds, so 29 frames later it
    // still plays, and 31 more bring Walk to its middle. Still takes no time in between.
    host.wait(2.5);
    doll->queue("Still");
    doll->queue("Walk");
    host.wait(29 / 60.0);
    EXPECT_EQ(doll->currentAnimation(), "Wave");
    host.wait(31 / 60.0);
    EXPECT_EQ(doll->currentAnimation(), "Walk");
    EXPECT_NEAR(walked(), 30, 0.01);
    // Walk has no keys for the arm, which therefore returns to its setup angle instead of keeping
    // Wave's.
    EXPECT_EQ(doll->bone("arm")->localRotation, 90);
    host.wait(5);
    EXPECT_EQ(walked(), 60);
    EXPECT_FALSE(doll->isPlaying());

    doll->queue("Walk");
    doll->setTimeScale(0.5f);
    // At half speed one second covers half of Walk, hence 30 again.
    host.wait(1);
    EXPECT_NEAR(walked(), 30, 0.01);
}

TEST_F(SkeletonTest, ClearingKeepsThePoseAndTheNextAnimationGrowsOutOfIt) {
    doll->queue("Walk");
    doll->queue("Wave");
    host.wait(0.5);
    // Drops the waiting Wave as well as the playing Walk, which had moved the root to 30.
    doll->clearTrack();
    host.wait(2);
    EXPECT_EQ(doll->currentAnimation(), "");
    EXPECT_NEAR(walked(), 30, 0.01);

    doll->queue("Still", true);
    // The old pose is blended out over a tenth of a second: half of the 30 is left after 0.05 and
    // nothing after 0.1.
    host.wait(0.05);
    EXPECT_NEAR(walked(), 15, 0.01);
    host.wait(0.05);
    EXPECT_EQ(walked(), 0);
}

TEST_F(SkeletonTest, SlotsSwapFadeAndGoBackToTheSetupPose) {
    doll->queue("Shiver");
    host.wait(29 / 60.0);
    // Half opacity over black turns 255 into 128. One more step reaches the key at 0.5 that swaps
    // the picture.
    EXPECT_THAT(bodyColor(), LooksLike(Pixel{128, 0, 0, 255}));
    host.step();
    EXPECT_THAT(bodyColor(), LooksLike(Pixel{0, 0, 128, 255}));
    host.wait(1);
    // The null key at the end has emptied the glove's slot, so the box shrinks to the body.
    EXPECT_THAT(doll->boundingBox(), IsBox(280, 290, 40, 20));
    doll->setSlotsToSetupPose();
    host.step();
    EXPECT_THAT(bodyColor(), LooksLike(kRed));
}

TEST_F(SkeletonTest, AnOverfedQueueDropsItsOldestWaitingAnimations) {
    for (int i = 0; i < 1000; ++i) doll->queue("Wave");
    doll->queue("Walk");
    // Each Wave lasts a second, so Walk can only have finished by now if nearly all of the
    // thousand were dropped. The newest request has to survive.
    host.wait(100);
    EXPECT_EQ(walked(), 60);
}

TEST(TimelineTest, EachEaseShapesTheWayToTheNextKey) {
    for (const auto& [ease, afterAQuarter] :
         {std::pair{Ease::Linear, 16}, {Ease::Step, 0}, {Ease::In, 4}, {Ease::Out, 28}, {Ease::InOut, 10}}) {
        // Time 2 is a quarter of the way from 1 to 5. Of 64 that gives 16 for Linear, 4 for In (t
        // squared), 28 for Out, and 10 for InOut, which follows 3t² - 2t³.
        const Timeline<float> timeline{{{1, 0, ease}, {5, 64, Ease::Step}, {5, 99, Ease::Step}}};
        // Before the first key its value holds, not the fallback of -1. Where two keys share a
        // time, the later one wins.
        EXPECT_EQ(timeline.at(0, -1), 0);
        EXPECT_EQ(timeline.at(2, -1), afterAQuarter);
        EXPECT_EQ(timeline.at(5, -1), 99);
    }
}

TEST(SkeletonDataTest, RefusesTruncatedAndInconsistentFiles) {
    ASSERT_TRUE(parseSkeleton(kDoll));
    // Any shorter text must fail because the very last character closes the outermost object.
    // Trailing white space in kDoll would break this loop.
    for (std::size_t length = 0; length < kDoll.size(); ++length) {
        EXPECT_FALSE(parseSkeleton(kDoll.substr(0, length))) << length;
    }
    // Each pair swaps a valid piece for a fault: a parent that comes later or is the bone itself,
    // names that don't exist, wrong types, a number too large for a float, a negative duration,
    // keys out of order and an unknown ease.
    for (const auto& [part, fault] : std::vector<std::pair<const char*, const char*>>{
             {R"("parent": "root")", R"("parent": "hand")"},
             {R"("parent": "root")", R"("parent": "arm")"},
             {R"("bone": "hand")", R"("bone": "foot")"},
             {R"("name": "cold")", R"("name": "warm")"},
             {R"({"root": {)", R"({"stem": {)"},
             {R"({"name": "root"})", "7"},
             {R"("x": 100)", R"("x": "far")"},
             {R"("x": 100)", R"("x": 1e300)"},
             {R"("duration": 0)", R"("duration": -1)"},
             {R"({"time": 0})", R"({"time": 2})"},
             {R"({"time": 0})", R"({"ease": "wobbly"})"},
         }) {
        EXPECT_FALSE(parseSkeleton(replaced(kDoll, part, fault))) << fault;
    }
}

TEST(AtlasTest, RefusesMalformedLines) {
    for (const char* text : {"", "1 2 3 4 part", "a.png\n1 2 3 part", "a.png\n1 2 3 4",
                             "a.png\n1 2 -3 4 part", "a.png\n1 2 99999999999 4 part"}) {
        EXPECT_FALSE(parseAtlas(text)) << text;
    }
}

TEST_F(SkeletonTest, WhatIsMissingIsNamedOnceAndPlayGoesOn) {
    writeAsset("cut.json", kDoll.substr(0, 200));
    // Cutting three characters leaves "bl" as the last name, so the region "blue" is missing. Two
    // attachments ask for it, yet it is reported once.
    writeAsset("cut.atlas", kAtlas.substr(0, kAtlas.size() - 3));
    for (const auto& [json, atlas] :
         {std::pair{"cut.json", "doll.atlas"}, {"doll.json", "absent.atlas"}, {"doll.json", "cut.atlas"}}) {
        scene().add<Skeleton>(0, json, atlas, Vec2{600, 300})->queue("Walk", true);
    }
    doll->queue("Dance");
    doll->queue("Dance");
    doll->queue("Walk");
    host.wait(1);
    host.draw();
    EXPECT_EQ(walked(), 60);
    EXPECT_THAT(host.events("missing"),
                ElementsAre("cut.json", "absent.atlas", "cut.atlas: blue", "doll.json: Dance"));
}

}  // namespace
}  // namespace lullamoor
