/*
 * Plays the room-cleaning half of level 7 through a simulated player and checks what is shown,
 * heard and stored. The stages depend on one another: trash goes into the bag, the full bag into
 * the bin, the bin is closed, and then the floor is mopped, so a test of a later stage first runs
 * the earlier ones with the shared helpers. The sounds heard serve as counters of what the game
 * accepted.
 */
#include "tests/support/GameTest.h"
#include "tests/support/play/CleanUpAndFacePainting.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

using namespace testing;
using namespace level7;

constexpr const char* kBin = "Trash_view_Bottom.png";

class CleanUpTest : public GameTest {
protected:
    CleanUpTest() { player.openLevel(7); }

    // Both ends are included: bagPieces(2, 10) bags nine pieces.
    void bagPieces(int first, int last) {
        for (int piece = first; piece <= last; ++piece) bagTrash(player, piece);
    }

    bool liesAt(const std::string& picture, Vec2 point) {
        return engine::distanceBetween(player.centreOf(picture), point) < 0.5f;
    }
};

TEST_F(CleanUpTest, TheLevelIsPlayedFromTheMapToItsUnlock) {
    // Set before the play-through, because the stored level has to be looked at midway, while it
    // must still be 7.
    player.onSnapshot = [this](const std::string& step) {
        if (step == "faces-4-sticker") {
            EXPECT_EQ(player.storedLevel(), 7) << "three faces are not enough";
        }
    };
    playCleanUpAndFacePainting(player);
    EXPECT_EQ(player.storedLevel(), 8);
    // From a fresh start every step is played: nothing is taken for done.
    EXPECT_EQ(player.timesHeard("dust put in bag.mp3"), 11);
    EXPECT_EQ(player.timesHeard("dirst bag put in bin.mp3"), 1);
    EXPECT_EQ(player.timesHeard("dust bin close.mp3"), 1);
    EXPECT_EQ(player.timesHeard("open popUp window.mp3"), 4);
    // Checks presence alone, neither order nor other sounds. The stray spaces belong to the names
    // being compared and must stay.
    EXPECT_THAT(player.events("sound"),
                IsSupersetOf({"let's clean the room .mp3", "put all the trash in the bag .mp3",
                              "open the dust bin.mp3", "close  the dust bin.mp3", "wipe the floor .mp3",
                              "room looks so clean .mp3", "it's painting time.mp3", "color the face .mp3",
                              "select a color .mp3", "stick the tatoos .mp3", "apply some lips stick .mp3",
                              "apply the paste .mp3", "paint.mp3"}));
    EXPECT_THAT(player.events("host"), Contains(StartsWith("multitouchon")).Times(1));
}

TEST_F(CleanUpTest, APieceThatTumblesAboveTheBagCannotBeTakenAgain) {
    bagTrash(player, 1);
    const auto tumbling = player.findAll(trashPicture(1)).back();
    ASSERT_GT(tumbling.box.width, 40);
    player.drag(tumbling.box.centre(), {902, 210}, 0.2);
    EXPECT_EQ(player.timesHeard("dust put in bag.mp3"), 1);

    bagPieces(2, 10);
    // Pieces 1 to 10 are in by now. Had the tumbling piece been counted twice, the bag would have
    // been full one piece early and the bin shown.
    EXPECT_FALSE(player.sees(kBin));
    bagTrash(player, 11);
    binTheBag(player);
    EXPECT_EQ(player.timesHeard("dirst bag put in bin.mp3"), 1);
}

TEST_F(CleanUpTest, WhatIsLetGoElsewhereGoesHome) {
    player.down({463, 153});
    player.slideTo({150, 300}, 0.2);
    // The second finger presses piece 11 while the first still holds piece 6, and up() ends both
    // touches.
    player.down({150, 300}, Vec2{338, 485});
    player.up();
    player.wait(0.2);
    EXPECT_TRUE(liesAt(trashPicture(6), {463, 153})) << "though a second finger took another piece";
    EXPECT_TRUE(liesAt(trashPicture(11), {338, 485}));

    player.drag({902, 200}, {680, 200}, 0.2);
    EXPECT_TRUE(liesAt(kBag, {902, 250})) << "the bag stays until it is full";

    bagPieces(1, 11);
    player.drag({902, 250}, {900, 550}, 0.2);
    player.wait(0.6);
    EXPECT_TRUE(liesAt(kBag, {902, 250})) << "though the last release came while touch was off";
    // The bag is not in the bin yet, so a tap on the lid must not close it.
    player.tapOn("Trash_view_Top.png");
    EXPECT_EQ(player.timesHeard("dust bin close.mp3"), 0);
}

TEST_F(CleanUpTest, ASpotFadesInThreeStepsUnderTheMop) {
    bagPieces(1, 11);
    binTheBag(player);
    closeTheBin(player);
    // The mop is gripped once and not released in this test, so the moves of successive scrub()
    // calls add up.
    player.down(player.centreOf(kMop));

    const Vec2 highestSpot = player.centreOf(dustPicture(6));
    // The moves accumulate: the 20th takes the opacity from 255 to 180, the 40th to 100, and the
    // 60th, made after the loop, removes the spot.
    for (const auto& [moves, opacity] : {std::pair{19, 255}, {1, 180}, {19, 180}, {1, 100}, {19, 100}}) {
        scrub(player, highestSpot, moves);
        EXPECT_EQ(player.find(dustPicture(6)).opacity, opacity);
    }
    scrub(player, highestSpot, 1);
    EXPECT_FALSE(player.sees(dustPicture(6)));
    EXPECT_EQ(player.timesHeard("mop sweep.mp3"), 3) << "one every 0.39 s";
    // Rubbing on where the spot has gone must not set off a second chime.
    scrub(player, highestSpot, 70);
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), 1);
}

}  // namespace
}  // namespace lullamoor
