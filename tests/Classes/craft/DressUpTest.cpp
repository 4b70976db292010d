/*
 * Plays the dressing-up level through a simulated player and checks sprites, sounds, logs and
 * pixels against what a child should see. Tests reach the girl's room through the start helpers,
 * tap items in order, and then read back her clothes from the sprites on screen. The second half
 * works inside the design popup, where colours, brushes and stickers must leave something on the
 * paper before the popup will close. Time matters throughout, because the level ignores some taps
 * that come too soon, so many waits are part of what is tested.
 */
#include "tests/support/play/DressUp.h"

#include <filesystem>

#include "engine/image/Png.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

using namespace dressup;
using namespace testing;
using engine::formatted;
using Names = std::vector<std::string>;

class DressUpTest : public GameTest {
protected:
    // A test that calls this more than once goes back between the calls, so that every girl or
    // case begins with a freshly opened level.
    void start(int girl = 1) {
        player.openLevel(6);
        enter(player, girl);
    }

    // Shape 8 is the one opened here, which is why a test that accepts this design looks for
    // "grayscale8" among the worn clothes.
    void startDesigning() {
        start();
        choose(player, kDesign, 8);
    }

    /// Short names of what she has on.
    Names worn() {
        // The names come from picture files, cut at the first dot and stripped of their prefix:
        // "dressup_img_top2.png" gives "top2" and "DRESSUP_Innerwear_Up.png" gives "Up". Sprites
        // at opacity 0 are still in the list and must be skipped, or hidden garments would count
        // as worn. A put-up hairdo gives "hair up" whichever girl it belongs to.
        Names names;
        for (const ShownSprite& sprite : player.sprites()) {
            const std::string name = sprite.picture.substr(0, sprite.picture.find('.'));
            if (sprite.opacity == 0) continue;
            if (name.starts_with("dressup_img_")) names.push_back(name.substr(12));
            if (name.starts_with("DRESSUP_Innerwear_")) names.push_back(name.substr(18));
            if (name.starts_with("dressup_Girl_")) names.push_back("hair up");
        }
        return names;
    }

    /// The stickers on the paper, back to front.
    std::vector<ShownSprite> placed(int number) {
        // The same picture also stands outside the paper, centred at exactly x = 218, and that one
        // is dropped. A sticker dragged to precisely that x would be missed too.
        auto found = player.findAll(formatted("dressup_Texture%d.png", number));
        std::erase_if(found, [](const ShownSprite& one) { return one.box.centre().x == 218; });
        return found;
    }

    // Sums all the praising lines, since a test can't tell which one will be spoken. The space
    // before ".mp3" belongs to the file names.
    int praises() const {
        int count = 0;
        for (const char* line : {"wow", "you are doing great", "nice", "lovely", "nice choice", "amazing",
                                 "good", "great design", "keep doing"}) {
            count += player.timesHeard(formatted("%s .mp3", line));
        }
        return count;
    }

    // Full opacity is what marks the button as usable; a dimmed one is still found on screen, so
    // looking for its picture would not be enough.
    bool okIsLit() { return player.find("dressup_Right.png").opacity == 255; }
};

TEST_F(DressUpTest, IsPlayedFromTheMapToTheStoredUnlock) {
    player.openLevel(6);
    // The hook runs at each snapshot of the play-through, so it must be set before playing starts.
    // It proves that the unlock is stored by the moment named "dressup-done" and not at any
    // earlier snapshot.
    player.onSnapshot = [&](const std::string& moment) {
        EXPECT_EQ(player.storedLevel(), moment == "dressup-done" ? 7 : 6) << moment;
    };
    playDressUp(player);
    EXPECT_EQ(player.screen(), Player::kMap);
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), 1);
    EXPECT_THAT(player.events("log"),
                IsSupersetOf({"Image Captured Successfully", "Image Captured Successfully 2"}));
}

TEST_F(DressUpTest, ThePickedGirlPlaysAndPutsUpAllHerHairForAHat) {
    // The place tapped and the number in the picture names differ for the middle two girls:
    // tapping 2 brings the pictures of girl 3, and tapping 3 those of girl 2.
    const struct {
        int picked, number;
        Names looseHair;
    } girls[] = {{1, 1, {"Hair"}},
                 {2, 3, {"Hair", "left_hair", "right_hair", "left_flower", "right_flower"}},
                 {3, 2, {"Hair", "back_hair"}},
                 {4, 4, {"Hair", "left_hair", "right_hair"}}};
    for (const auto& [picked, number, looseHair] : girls) {
        start(picked);
        player.wait(80);  // Time for all her faces.
        player.snapshot(formatted("dressup-girl%d", number));
        // The same cap is chosen twice: the first tap puts it on and the second takes it off. The
        // put-up hair must show exactly when the hat is on, and each loose piece exactly when it
        // is off.
        for (const bool hatOn : {true, false}) {
            choose(player, kCap, 10);
            EXPECT_EQ(player.sees(formatted("dressup_Girl_%d_hair.png", number)), hatOn);
            for (const std::string& piece : looseHair) {
                EXPECT_NE(player.sees(formatted("dressup_char%d_%s.png", number, piece.c_str())), hatOn)
                    << piece;
            }
        }
        player.back();
    }
    // Four visits that end by going back, without finishing, must not unlock anything.
    EXPECT_EQ(player.storedLevel(), 6);
}

TEST_F(DressUpTest, GarmentsExcludeEachOther) {
    // Each case is a list of taps and the complete set of things worn afterwards. "Up" and "Down"
    // are the two halves of the pyjamas, which return wherever nothing covers them. The last three
    // cases pin down which item is still marked as chosen: after costume 2 and top 5, another tap
    // on costume 2 counts as its second tap and leaves only pyjamas, while pants in between clear
    // the mark, so the costume goes on again.
    const struct {
        const char* story;
        std::vector<std::pair<Kind, int>> taps;
        Names expected;
    } cases[] = {
        {"one of a kind", {{kTop, 1}, {kTop, 2}}, {"top2", "Down"}},
        {"a second tap takes off", {{kTop, 1}, {kTop, 1}}, {"Up", "Down"}},
        {"separates go together",
         {{kPant, 3}, {kTop, 4}, {kCap, 5}, {kShoes, 6}, {kToy, 7}},
         {"pant3", "top4", "cap5", "shoes6", "toy7", "hair up"}},
        {"pyjamas come back", {{kPant, 3}, {kTop, 4}, {kPant, 3}}, {"top4", "Down"}},
        {"a costume replaces all",
         {{kTop, 1}, {kPant, 1}, {kCap, 1}, {kShoes, 1}, {kToy, 1}, {kFullDress, 2}},
         {"fulldress2", "hair up"}},
        {"a costume off leaves pyjamas", {{kTop, 1}, {kFullDress, 2}, {kFullDress, 2}}, {"Up", "Down"}},
        {"a hat replaces a costume", {{kFullDress, 2}, {kCap, 3}}, {"cap3", "Up", "Down", "hair up"}},
        {"a toy replaces a costume", {{kCap, 3}, {kFullDress, 2}, {kToy, 3}}, {"toy3", "Up", "Down"}},
        {"a hat keeps her hair up", {{kCap, 3}, {kTop, 5}}, {"cap3", "top5", "Down", "hair up"}},
        {"shoes forget the top's mark", {{kTop, 5}, {kShoes, 2}, {kTop, 5}}, {"top5", "shoes2", "Down"}},
        {"a top leaves the costume's mark", {{kFullDress, 2}, {kTop, 5}, {kFullDress, 2}}, {"Up", "Down"}},
        {"pants clear it", {{kFullDress, 2}, {kPant, 5}, {kFullDress, 2}}, {"fulldress2", "hair up"}},
    };
    for (const auto& [story, taps, expected] : cases) {
        start();
        for (const auto& [kind, item] : taps) choose(player, kind, item);
        // Compares in any order but completely, so a garment that should have gone fails the case
        // as surely as one that is missing.
        EXPECT_THAT(worn(), UnorderedElementsAreArray(expected)) << story;
        player.back();
    }
}

TEST_F(DressUpTest, CategoriesAndPraiseArePaced) {
    // A second category tapped 1.55 seconds after the first is still too early: the toys stay on
    // the panel and the line for shoes isn't spoken.
    start();
    player.tapOn("dressup_paneltool7.png");
    player.wait(1.55);
    player.tapOn("dressup_paneltool6.png");
    EXPECT_TRUE(player.sees("dressup_toy10.png"));
    EXPECT_EQ(player.timesHeard("choose the foot wear for baby .mp3"), 0);

    // Three toys in quick succession each sparkle, but only one is praised, so praise has its own
    // pause that the sparkle doesn't share.
    for (const int toy : {10, 9, 8}) choose(player, kToy, toy);
    player.wait(0.3);
    EXPECT_EQ(praises(), 1);
    EXPECT_EQ(player.timesHeard("6. sparkle for toys.mp3"), 3);

    // Five taps on the same top put it on, off, on, off and on again. That is three times on, and
    // with the one praise from the toys it makes 4. The taking off earns nothing.
    for (int tap = 0; tap < 5; ++tap) {
        choose(player, kTop, 1);
        player.wait(0.25);
    }
    EXPECT_EQ(praises(), 4) << "the first top is admired every time it goes on";
}

TEST_F(DressUpTest, HerEyesFollowTheFingerAndSheKeepsAStraightFaceMeanwhile) {
    start();
    const auto eyeball = [&] { return player.centreOf("dressup_char1_left_eyeboll.png"); };
    const Vec2 home = eyeball();
    // The finger goes down in one place and then moves to the corner, so the eyes have to follow a
    // move and not just a touch.
    player.down({700, 400});
    player.move({0, 0});
    // The offset is checked once a second for 20 seconds, long enough to show that the eyes
    // neither drift nor spring back under a resting finger, and that no other face takes over. The
    // assertions stop at the first bad second instead of repeating the failure.
    for (int second = 0; second < 20; ++second) {
        player.wait(1);
        ASSERT_LT(engine::distanceBetween(eyeball(), home + Vec2{-8.448, -7.161}), 0.01f);
        ASSERT_TRUE(player.sees("dressup_char1_normal_lips.png"));
    }
    player.up();
    // This comparison is exact, without the tolerance used above: the eyeball has to return to its
    // very starting point, or small errors could add up over many touches.
    EXPECT_EQ(eyeball(), home);
}

TEST_F(DressUpTest, ThePaintingCoversTheWholeDressAndNothingElse) {
    start();
    for (int shape = 1; shape <= 9; ++shape) {
        choose(player, kDesign, shape);
        openTab(player, Tab::Brushes);
        // Strokes 22 apart, from y = 215 to y = 721, make 24 overlapping lines that sweep past the
        // dress on all sides. Only the shape of the dress can then keep the paint in.
        for (float y = 215; y < 725; y += 22) player.drag({310, y}, {1010, y}, 0.02);
        player.tapOn("dressup_Right.png");
        player.wait(4);

        const std::string name = formatted("dressup_img_grayscale%d.png", shape);
        const engine::Image dress = engine::readPng(engine::assetPath(name)).value();
        const engine::Rect box = player.find(name).box;
        const engine::Image frame = player.shot();
        // Counts two kinds of mistake: red where the dress picture is fully transparent, and no
        // red where it is fully opaque. Half-transparent edge pixels may turn out either way. The
        // dress is compared pixel for pixel from the corner of its box, which relies on it being
        // shown at its natural size.
        int wrong = 0;
        for (int y = 0; y < dress.height; ++y) {
            for (int x = 0; x < dress.width; ++x) {
                const int alpha = pixelAt(dress, Vec2(x, y)).a;
                const engine::Pixel shown = pixelAt(frame, Vec2{box.x, box.y} + Vec2(x, y));
                const bool red = shown.r > 240 && shown.g < 30 && shown.b < 30;
                wrong += red ? alpha == 0 : alpha == 255;
            }
        }
        EXPECT_EQ(wrong, 0) << name;
        // A designed dress counts as a costume here: the pyjamas are gone and her hair is up.
        EXPECT_THAT(worn(), UnorderedElementsAre(formatted("grayscale%d", shape), "hair up"));
    }

    // A new design for the same shape replaces the old: this one is only a colour.
    choose(player, kDesign, 9);
    openTab(player, Tab::Colours);
    player.tapOn("dressup_Color1.png");
    player.tapOn("dressup_Right.png");
    player.wait(4);
    // The colour at one point of the cloth is tested with a tolerance of 12, enough to tell it
    // from the red paint left by the round before.
    const engine::Pixel cloth = pixelAt(player.shot(), {538, 390});
    EXPECT_NEAR(cloth.r, 75, 12);
    EXPECT_NEAR(cloth.b, 154, 12);
}

TEST_F(DressUpTest, OnlyADesignWithSomethingInItLeavesThePopup) {
    startDesigning();
    player.drag({500, 500}, {600, 500}, 0.1);  // There is no brush in hand yet.
    player.tapOn("dressup_Right.png");
    EXPECT_FALSE(okIsLit());
    // The settings button is out of sight while the popup is open, so its absence shows that the
    // tap on OK did nothing.
    EXPECT_FALSE(player.sees("setting.png"));

    // Earlier sounds are dropped first, so that any sound found afterwards must come from the tap
    // on the covered category.
    player.forgetEvents();
    player.tap({90, 245});  // A category lies under here.
    EXPECT_THAT(player.events("sound"), IsEmpty());

    player.tapOn("dressup_Color2.png");
    player.step();
    EXPECT_TRUE(okIsLit());
    // Delete makes the design empty again, so OK must refuse just as it did at the start.
    player.tapOn("dressup_Delete.png");
    player.tapOn("dressup_Right.png");
    EXPECT_TRUE(isDesigning(player));

    // The second tab is tapped 1.4 seconds after the first, while the tabs still ignore touches.
    player.tapOn("dressup_popup_object3.png");
    player.wait(1.4);
    player.tapOn("dressup_popup_object2.png");
    EXPECT_FALSE(player.sees("dressup_Brush1.png")) << "the tabs are still busy";
}

TEST_F(DressUpTest, AStickerIsPinchedAndDraggedWithinLimits) {
    startDesigning();
    openTab(player, Tab::Stickers);
    placeSticker(player, 2);
    const float natural = placed(2).at(0).box.width;

    const auto spread = [&](float half) {
        player.move(kStickerLanding - Vec2{half, 0}, kStickerLanding + Vec2{half, 0});
        return placed(2).at(0).box.width / natural;
    };
    // The fingers start 20 apart. At 40 apart the sticker is twice as wide; 120 apart would make
    // it six times as wide, but it stops at 3. At 10 apart, half the starting distance, it stops
    // at its natural width.
    player.down(kStickerLanding - Vec2{10, 0}, kStickerLanding + Vec2{10, 0});
    EXPECT_FLOAT_EQ(spread(20), 2);
    EXPECT_FLOAT_EQ(spread(60), 3);
    EXPECT_FLOAT_EQ(spread(0), 3) << "fingers on one spot say nothing of size";
    EXPECT_FLOAT_EQ(spread(40), 3);
    EXPECT_FLOAT_EQ(spread(5), 1);
    player.up();

    openTab(player, Tab::Brushes);
    player.down(kStickerLanding);
    // The first move is followed in full, but the next one, to x = 350, leaves the sticker at 400.
    player.move({400, 600});
    player.move({350, 600});
    player.up();
    EXPECT_EQ(placed(2).at(0).box.centre(), Vec2(400, 600));

    const engine::Pixel red{255, 0, 0, 255};
    player.drag({800, 600}, {900, 600}, 0.1);
    const engine::Image frame = player.shot();
    EXPECT_NE(pixelAt(frame, {556, 492}), red) << "dragging a sticker paints nothing";
    EXPECT_EQ(pixelAt(frame, {850, 600}), red) << "the brush is back afterwards";
}

// Each button is covered by a sticker and then touched, so one touch lands on both the sticker and
// the button that removes it. The finger then moves on and must not drag a sticker that no longer
// exists. Delete comes first because OK closes the popup and ends the test's work there.
TEST_F(DressUpTest, AStickerLyingOverDeleteOrOkIsLetGoOfWhenItIsRemoved) {
    startDesigning();
    for (const char* button : {"dressup_Delete.png", "dressup_Right.png"}) {
        const Vec2 point = player.centreOf(button);
        openTab(player, Tab::Stickers);
        placeSticker(player, 1);
        player.drag(kStickerLanding, point, 0.2);
        openTab(player, Tab::Brushes);
        player.drag(point, {600, 500}, 0.2);
        EXPECT_THAT(placed(1), IsEmpty());
        if (isDesigning(player)) {
            EXPECT_TRUE(okIsLit()) << "the finger holds nothing, so it paints";
        }
    }
    EXPECT_FALSE(isDesigning(player));
}

TEST_F(DressUpTest, TheDressIsWornEvenWhenItsPicturesCannotBeSaved) {
    // Folders take the places of the two picture files, and each holds another folder so that it
    // can't simply be replaced as if it were empty. Writing to either name must then fail.
    for (const char* name : {"ImagePhoto.png", "ImagePhoto2.png"}) {
        std::filesystem::create_directories(std::filesystem::path(data.path()) / name / "in the way");
    }
    startDesigning();
    player.tapOn("dressup_Color1.png");
    player.tapOn("dressup_Right.png");
    EXPECT_THAT(worn(), Contains("grayscale8"));
    EXPECT_THAT(player.events("log"), Each(Not(StartsWith("Image Captured"))));
}

TEST_F(DressUpTest, CanBeFinishedAfterAHammering) {
    startDesigning();
    const auto anywhere = [] { return Vec2{engine::randomBetween(0, 1024), engine::randomBetween(0, 480)}; };
    // Each round taps the left side and then puts two fingers down and moves them. Every third
    // round the first finger starts where stickers land, so stickers are grabbed and pinched often
    // and not just by luck.
    for (int i = 0; i < 500; ++i) {
        player.tap({engine::randomBetween(20, 270), engine::randomBetween(190, 630)});
        player.down(i % 3 ? anywhere() : kStickerLanding, anywhere());
        player.move(anywhere(), anywhere());
        player.up();
        player.wait(0.1);
    }
    // Lets the pauses started by the last taps run out, since the steps below need every tap to
    // count.
    player.wait(2.1);
    // The hammering may have left the popup open or shut, and both are fine. The sticker placed
    // next makes sure that OK has something to accept.
    if (!isDesigning(player)) choose(player, kDesign, 1);
    openTab(player, Tab::Stickers);
    placeSticker(player, 1);
    player.tapOn("dressup_Right.png");
    for (const Kind& kind : {kTop, kPant, kFullDress, kCap, kShoes, kToy}) choose(player, kind, 5);
    player.leaveByPanel();
    EXPECT_EQ(player.storedLevel(), 7);
    // However often things were tapped, the level may end only once.
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), 1);
}

}  // namespace
}  // namespace lullamoor
