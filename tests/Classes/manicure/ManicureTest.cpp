/*
 * Plays the nail salon through its hub and its two hand views, using taps and drags at screen
 * points. On each hand the nails are cleaned, then filed, then painted and decorated, and each
 * stage unlocks the tools of the next, so the helpers below have to be called in that order.
 * Progress is read from what a player could notice: sounds counted since the start of the test,
 * visible pictures, tool opacity and pixel colours. Several tests leave a hand and come back, to
 * see what the hub keeps and what a fresh start from the map clears.
 */
#include "tests/support/play/Manicure.h"

#include "engine/log/Log.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor::salon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr engine::Color kBare{255, 255, 255};
constexpr std::array<engine::Color, 5> kFirstColours{
    {{219, 142, 65}, {233, 111, 84}, {226, 74, 126}, {64, 66, 217}, {92, 166, 241}}};

/// From the thumb to the little finger.
constexpr std::array<Vec2, 5> kLeftSmallNails{{{322, 226}, {291, 207}, {278, 209}, {270, 219}, {266, 235}}};
constexpr std::array<Vec2, 5> kRightSmallNails{{{554, 222}, {583, 203}, {597, 205}, {604, 215}, {607, 231}}};

/// Nails are drawn nearly white, so a tinted one is a shade darker than its polish.
MATCHER_P(Wears, polish, "") {
    // A wanted value of 219 accepts 187 to 221: down to 85 percent for the shade of the nail, and
    // 2 above for rounding.
    const auto near = [](int seen, int wanted) { return seen <= wanted + 2 && seen >= wanted * 0.85; };
    *result_listener << int{arg.r} << ", " << int{arg.g} << ", " << int{arg.b};
    return near(arg.r, polish.r) && near(arg.g, polish.g) && near(arg.b, polish.b);
}

class ManicureTest : public GameTest {
protected:
    // Opens the level from the map and goes on into one hand. The two seconds let the welcome
    // pass, during which the hub takes no tap.
    void enterHand(Vec2 hand) {
        player.openLevel(10);
        player.wait(2);
        openHand(player, hand);
    }

    // Cleaning and filing come first because the polish button stays deaf until the fifth nail is
    // filed.
    void getReadyToPaint(Vec2 hand) {
        enterHand(hand);
        cleanNails(player);
        fileNails(player);
        openPalette(player, kPolishButton);
    }

    // Ends inside the left hand, not in the hub, so a caller that needs the hub has to go back
    // itself.
    void finishBothHands() {
        enterHand(kRightHand);
        finishHand(player);
        backToHub(player);
        openHand(player, kLeftHand);
        finishHand(player);
    }

    // Looks up where the bottle is at this moment, so the palette must be open, and a point from
    // before a scroll is out of date.
    Vec2 bottle(int colour) {
        return player.centreOf(engine::formatted("ManiCure_Panal2_Thumb_Nail_bottle_%d.png", colour));
    }
    Vec2 design(int number) {
        return player.centreOf(engine::formatted("ManiCure_Panal2_Thumb_0%d.png", number));
    }

    // A tool at full opacity is one that may be used; locked and finished tools are dimmed. The
    // numbers come back in ascending order.
    std::vector<int> brightTools() {
        std::vector<int> bright;
        for (int tool = 1; tool <= 4; ++tool) {
            if (player.find(engine::formatted("ManiCure_Panal1_Tool%d.png", tool)).opacity == 255)
                bright.push_back(tool);
        }
        return bright;
    }

    // Takes three widths 0.1 s apart, because two samples alone could fall on equal widths of one
    // pulse. Each call moves the game on by 0.2 s.
    bool pulses(const std::string& picture) {
        const float width = player.find(picture).box.width;
        player.wait(0.1);
        const float later = player.find(picture).box.width;
        player.wait(0.1);
        return later != width || player.find(picture).box.width != width;
    }

    // Tells an answer by one more click sound. The tap is real, so where it is answered the button
    // also does its work.
    bool answersTapAt(Vec2 point) {
        const int clicks = player.timesHeard("tap button.mp3");
        player.tap(point);
        return player.timesHeard("tap button.mp3") > clicks;
    }
};

TEST_F(ManicureTest, BothHandsAndThePanelsButtonUnlockLevelElevenAndAReplayStartsAfresh) {
    for (int round = 1; round <= 2; ++round) {
        player.openLevel(10);
        playManicure(player);
        EXPECT_EQ(player.storedLevel(), 11);
        EXPECT_EQ(player.timesHeard("it's manicuretime.mp3"), round);
        // Sounds add up over both rounds, hence the factor. Ten nails a round give one drop, four
        // strokes of the file and two of paint per nail.
        EXPECT_EQ(player.timesHeard("drop.mp3"), 10 * round);
        EXPECT_EQ(player.timesHeard("nail file.mp3"), 40 * round);
        EXPECT_EQ(player.timesHeard("nail paint.mp3"), 20 * round);
        EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), round);
    }
}

TEST_F(ManicureTest, OneHandAloneRecordsNothingAndTheMapResetsIt) {
    enterHand(kRightHand);
    EXPECT_EQ(player.screen(), "LM_ManiCAREView2");
    EXPECT_FALSE(pulses(kBackButton));
    finishHand(player);
    // The back button pulses only once the hand is finished, which is why it was checked as still
    // before.
    EXPECT_TRUE(pulses(kBackButton));
    backToHub(player);
    openHand(player, kLeftHand);
    EXPECT_EQ(player.screen(), "LM_ManiCare");
    EXPECT_THAT(dirtyNails(player), SizeIs(5));
    player.leaveByPanel();
    EXPECT_EQ(player.storedLevel(), 10);
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), 0);

    player.openLevel(10);
    // The shot is taken during the welcome. This half second and the 1.5 s further down add up to
    // the two seconds that have to pass before a hand can be opened.
    player.wait(0.5);
    const auto hub = player.shot();
    for (const Vec2 nail : kRightSmallNails) EXPECT_THAT(pixelAt(hub, nail), Wears(kBare));
    player.wait(1.5);
    openHand(player, kRightHand);
    EXPECT_THAT(dirtyNails(player), SizeIs(5));
    EXPECT_THAT(roughNails(player), SizeIs(5));
    EXPECT_TRUE(player.sees("Fingure_5_nail.png"));
}

TEST_F(ManicureTest, TheBackKeyRecordsNothingButThePanelDoesEvenFromAHand) {
    finishBothHands();
    backToHub(player);
    // With both hands done the hub's menu button pulses, yet leaving by the back key still must
    // not store the level.
    EXPECT_TRUE(pulses("menu.png"));
    player.back();
    player.waitForScreen(Player::kMap);
    EXPECT_EQ(player.storedLevel(), 10);

    // No return to the hub this time: the panel is used from within the left hand and must record
    // all the same.
    finishBothHands();
    player.leaveByPanel();
    EXPECT_EQ(player.storedLevel(), 11);
}

TEST_F(ManicureTest, ColoursAndDesignsSurviveTheHubAndShowOnTheMatchingSmallNails) {
    getReadyToPaint(kRightHand);
    for (int i = 0; i < 4; ++i) paintNail(player, bottle(i + 1), kNails[i]);
    // Dragging from bottle 4 to bottle 3 scrolls the palette. The finger rests before it lifts,
    // and bottle 5 is looked up only after the scroll has settled.
    player.down(bottle(4));
    player.slideTo(bottle(3), 0.3);
    player.wait(0.3);
    player.up();
    player.wait(1);
    paintNail(player, bottle(5), kNails[4]);
    openPalette(player, kDesignButton);
    paintNail(player, design(3), kNails[1]);

    backToHub(player);
    const auto hub = player.shot();
    for (int i = 0; i < 5; ++i) {
        // The second nail is included although it also got a design, so the small nail in the hub
        // must keep its polish colour.
        EXPECT_THAT(pixelAt(hub, kRightSmallNails[i]), Wears(kFirstColours[i])) << i;
        EXPECT_THAT(pixelAt(hub, kLeftSmallNails[i]), Wears(kBare)) << i;
    }

    openHand(player, kRightHand);
    EXPECT_TRUE(player.sees("Fingure_1Manicure_ViewTexture(3).png"));
    const auto view = player.shot();
    // Nail 1 is left out because the design now covers its polish in the large view.
    for (const int i : {0, 2, 3, 4}) EXPECT_THAT(pixelAt(view, kNails[i]), Wears(kFirstColours[i])) << i;
    EXPECT_THAT(brightTools(), ElementsAre(3, 4));
    EXPECT_THAT(roughNails(player), IsEmpty());
    // The cleaning prompt was heard on the first visit only, since the hand comes back already
    // cleaned and filed.
    EXPECT_EQ(player.timesHeard("apply the drops of nail cleaner .mp3"), 1);
}

TEST_F(ManicureTest, ToolsComeInOrderAndEachWaitsForTheFifthNail) {
    player.openLevel(10);
    EXPECT_FALSE(answersTapAt(kLeftHand)) << "during the welcome";
    player.wait(2);
    openHand(player, kLeftHand);
    EXPECT_THAT(brightTools(), ElementsAre(1));
    for (const Vec2 locked : {kFileButton, kPolishButton, kDesignButton}) EXPECT_FALSE(answersTapAt(locked));

    cleanNails(player);
    EXPECT_THAT(brightTools(), ElementsAre(2));
    for (const Vec2 locked : {kDropperButton, kPolishButton, kDesignButton})
        EXPECT_FALSE(answersTapAt(locked));

    // Files a single nail and then leaves the hand. The hub has to keep that count: four rough
    // nails remain, and the paint tools stay locked until the fifth.
    player.drag(kFileButton, kNails[0] - Vec2{150, 50}, 0.3);
    player.wait(3.6);
    backToHub(player);
    openHand(player, kLeftHand);
    EXPECT_THAT(roughNails(player), SizeIs(4));
    EXPECT_THAT(brightTools(), ElementsAre(2));

    fileNails(player);
    EXPECT_THAT(brightTools(), ElementsAre(3, 4));
    EXPECT_FALSE(answersTapAt(kFileButton));
    EXPECT_TRUE(answersTapAt(kPolishButton));
    EXPECT_FALSE(answersTapAt(kDesignButton)) << "while the bottles are rising";
}

TEST_F(ManicureTest, ASnappedDropperAnswersOnlyOnItsBulbAndIsThenTakenFromTheNail) {
    enterHand(kLeftHand);
    player.down(kDropperButton);
    player.wait(0.1);
    EXPECT_THAT(player.findAll(kRing), SizeIs(5));
    // The finger lifts at (250, 426) and the dropper settles with its centre at (300, 489). That
    // centre is among the points that must ignore a tap.
    player.slideTo({250, 426}, 0.3);
    player.up();
    EXPECT_LT(engine::distanceBetween(player.centreOf(kDropper), {300, 489}), 0.1f);
    for (const Vec2 elsewhere : {kDropperButton, kNails[0], Vec2{300, 489}, Vec2{400, 730}})
        EXPECT_FALSE(answersTapAt(elsewhere));

    player.tapOn(kRing);
    // The nail is still dirty 0.7 s after the tap and clean at 1.1 s. The dropper stays out
    // meanwhile, so its button does not answer yet.
    player.wait(0.7);
    EXPECT_THAT(dirtyNails(player), SizeIs(5));
    player.wait(0.4);
    EXPECT_THAT(dirtyNails(player), SizeIs(4));
    EXPECT_FALSE(answersTapAt(kDropperButton));

    // Let go over the clean thumb, it flies home.
    player.drag({300, 489}, {280, 426}, 0.2);
    player.wait(0.7);
    EXPECT_FALSE(player.sees(kDropper));
    EXPECT_TRUE(answersTapAt(kDropperButton));
}

TEST_F(ManicureTest, AFileThatHasFlownHomeIsAlsoTakenFromBesideItsButton) {
    enterHand(kLeftHand);
    cleanNails(player);
    // This point lies 90 units to the right of the button. It is deaf until the file has been out
    // once and flown back, and after that a drag can start there.
    const Vec2 beside = kFileButton + Vec2{90, 0};
    EXPECT_FALSE(answersTapAt(beside));
    player.tap(kFileButton);
    player.wait(0.7);
    player.drag(beside, kNails[0] - Vec2{150, 50}, 0.3);
    player.wait(3.6);
    EXPECT_THAT(roughNails(player), SizeIs(4));
}

TEST_F(ManicureTest, TheBrushComesOutBeyondThePaletteAndAHiddenBackButtonTakesNoTap) {
    constexpr const char* kBrush = "Tool_Use_NailPolish_polishBrush2.png";
    getReadyToPaint(kLeftHand);
    const Vec2 back = player.centreOf(kBackButton);
    player.down(bottle(2));
    // At x 300 the finger is still over the palette, so no brush shows. At x 500 it has left the
    // palette, the brush appears, and the back and settings buttons hide.
    player.slideTo({300, 353}, 0.1);
    EXPECT_FALSE(player.sees(kBrush));
    player.slideTo({500, 353}, 0.1);
    EXPECT_TRUE(player.sees(kBrush));
    EXPECT_FALSE(player.sees(kBackButton) || player.sees("setting.png"));

    // A second finger touches where the back button was, a point measured before it was hidden.
    // The screen must stay the same.
    player.down({500, 353}, back);
    player.up();
    player.wait(0.8);
    EXPECT_EQ(player.screen(), "LM_ManiCare");
    EXPECT_TRUE(player.sees(kBackButton) && player.sees("setting.png"));

    // The brush went back when the finger lifted, so a drag over the nail without a new pick at a
    // bottle must not paint.
    player.drag({400, 200}, kNails[1] - Vec2{105, 10}, 0.2);
    EXPECT_EQ(player.timesHeard("nail paint.mp3"), 0) << "each stroke needs a pick";
}

TEST_F(ManicureTest, AFreshCoatCoversADesignWhichStillCountsTowardsTheHand) {
    getReadyToPaint(kLeftHand);
    openPalette(player, kDesignButton);
    for (const Vec2 nail : kNails) paintNail(player, design(1), nail);
    openPalette(player, kPolishButton);
    for (const Vec2 nail : kNails) {
        // The designs are all on, but a hand also needs polish on each nail. The check runs before
        // each coat, so the button may start to pulse only after the fifth.
        EXPECT_FALSE(pulses(kBackButton));
        paintNail(player, bottle(3), nail);
    }
    // The plain nail picture is back, so the coat has replaced the design, and the pulse shows
    // that the covered design still counts.
    EXPECT_TRUE(player.sees("Fingure_5_nail.png"));
    EXPECT_TRUE(pulses(kBackButton));

    backToHub(player);
    openHand(player, kLeftHand);
    EXPECT_TRUE(pulses(kBackButton));
}

}  // namespace
}  // namespace lullamoor::salon
