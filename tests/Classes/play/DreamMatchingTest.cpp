/*
 * Tests a puzzle in which a sleeping girl's dream opens as a popup, and parts are dragged from a
 * tray onto their shadows. Which object is dreamt varies, so a test asks for it on opening and
 * looks up the parts that belong to it. Four finished dreams end the level with a good night, and
 * the level is stored only after that. Other tests deal with the edges of the snapping area and
 * with closing the popup at awkward moments. Placed parts are followed by the tray, the counter
 * and the pictures on the board.
 */
#include "tests/support/play/DreamMatching.h"

#include <set>

#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

constexpr Vec2 kCloseButton{231, 600};
constexpr const char* kSnap = "shadow match tap.mp3";
constexpr const char* kPrompt = "insert the objects on their shadows .mp3";

class DreamMatchingTest : public GameTest {
protected:
    // Fills object and parts for the helpers below, so tests that place single parts start here.
    void openFirstDream() {
        player.openLevel(5);
        object = openDream(player);
        parts = partsInTray(player, object);
    }

    void place(const DreamPart& part) { player.drag(trayPoint(part), fingerUnder(part), 0.2); }
    std::string pictureOf(const DreamPart& part) {
        return formatted("Object_%d%d.png", object, part.picture);
    }

    /// The four digits of the counter, from the left.
    std::string counter() {
        // The map sorts the digits by their x, whatever order the sprites come in. The prefix is
        // 12 characters long, so index 12 is the digit.
        std::map<float, char> digits;
        for (const ShownSprite& sprite : player.sprites()) {
            if (sprite.picture.starts_with("dream_count_")) digits[sprite.box.x] = sprite.picture[12];
        }
        std::string text;
        for (const auto& [x, digit] : digits) text += digit;
        return text;
    }

    /// How many pixels of the board are as dark as a silhouette all around.
    int shadowArea() {
        const Image frame = player.shot();
        // Dark means a colour sum below 260 out of 765. The four points 6 units around a pixel
        // must all be dark, so thin outlines do not count as shadow.
        const auto isDark = [&](float x, float y) {
            const Pixel pixel = pixelAt(frame, {x, y});
            return pixel.r + pixel.g + pixel.b < 260;
        };
        int area = 0;
        for (float y = 296; y < 600; ++y) {
            for (float x = 280; x < 740; ++x)
                area += isDark(x - 6, y) && isDark(x + 6, y) && isDark(x, y - 6) && isDark(x, y + 6);
        }
        return area;
    }

    int object = 0;
    std::vector<DreamPart> parts;
};

TEST_F(DreamMatchingTest, FourDreamsUnlockLevelSixAndAReplayUnlocksNothing) {
    for (int round = 1; round <= 2; ++round) {
        player.openLevel(5);
        playDreamMatching(player);
        EXPECT_EQ(player.timesHeard("good night .mp3"), round);
        EXPECT_EQ(player.storedLevel(), 6);
    }
}

TEST_F(DreamMatchingTest, LeavingDuringTheGoodNightRecordsNothing) {
    player.openLevel(5);
    std::set<int> dreamt;
    for (int dream = 0; dream < 4; ++dream) {
        // The set keeps each object once, so a size of 4 proves that no dream came twice.
        dreamt.insert(object = openDream(player));
        solveDream(player, object);
    }
    player.wait(6);
    EXPECT_EQ(dreamt.size(), 4);
    for (const int each : dreamt) EXPECT_TRUE(player.sees(formatted("dressup_complte_Object_%d.png", each)));
    player.back();
    // Three more seconds on the map give a good night that was still running the time to store the
    // level wrongly.
    player.wait(3);
    EXPECT_EQ(player.screen(), Player::kMap);
    EXPECT_EQ(player.storedLevel(), 5);
}

TEST_F(DreamMatchingTest, EveryObjectCanBeCompletedAndItsPartsCoverItsShadow) {
    std::set<int> completed;
    // A visit shows four of the nine objects, so visits repeat until each has been completed, 30
    // at most.
    for (int visits = 0; visits < 30 && completed.size() < 9; ++visits) {
        player.openLevel(5);
        for (int dream = 0; dream < 4; ++dream) {
            object = openDream(player);
            player.wait(0.3);
            const bool isNew = completed.insert(object).second;
            if (isNew) {
                player.snapshot(formatted("dream-object%d", object));
                EXPECT_GT(shadowArea(), 15000) << object;
            }
            for (const DreamPart& part : dreamObject(object).parts) {
                // The parts follow each other without a pause, so each one is picked while the one
                // before may still be settling.
                player.down(trayPoint(part));
                player.move(fingerUnder(part));
                player.up();
            }
            player.wait(1.6);
            if (isNew) {
                player.snapshot(formatted("dream-object%d-whole", object));
                // The parts must cover nearly all of the silhouette: from over 15000 dark pixels
                // to fewer than 150.
                EXPECT_LT(shadowArea(), 150) << object;
            }
            player.drag({100, 100}, {120, 100}, 0.1);
            ASSERT_EQ(dreamtObject(player), 0) << object;
        }
        player.back();
    }
    EXPECT_EQ(completed.size(), 9);
}

TEST_F(DreamMatchingTest, APartSnapsOnlyNearItsOwnTargetAndOtherwiseFliesHome) {
    openFirstDream();
    const struct {
        Vec2 fromCorner;
        // Measured from the target's corner, the finger may be at x -50 to 30 and y -160 to -100,
        // limits included. The four failures lie one unit beyond one side each.
        bool snaps;
    } cases[]{{{-51, -130}, false}, {{31, -130}, false}, {{0, -161}, false},
              {{0, -99}, false},    {{-50, -160}, true}, {{30, -100}, true}};
    // Moves on only after a snap, so the same part is tried again after each failure, which also
    // shows that it can be picked up once it has flown home.
    auto part = parts.begin();
    for (const auto& [fromCorner, snaps] : cases) {
        player.down(trayPoint(*part));
        player.move(part->targetCorner + fromCorner);
        player.up();
        player.wait(0.5);
        ASSERT_EQ(player.sees(pictureOf(*part)), snaps) << fromCorner.x << ", " << fromCorner.y;
        if (snaps) {
            EXPECT_LT(distanceBetween(player.centreOf(pictureOf(*part)), part->finalPoint), 0.01f);
            ++part;
        }
        EXPECT_EQ(partsInTray(player, object).size(), parts.end() - part);
    }
    // Two digits for the parts placed and two for the total: two of five would read 0205.
    EXPECT_EQ(counter(), formatted("020%zu", parts.size()));
}

TEST_F(DreamMatchingTest, ClosingStartsThePuzzleOverAndTheClosedTrayPicksNothing) {
    openFirstDream();
    place(parts[0]);
    player.tap(kCloseButton);
    EXPECT_TRUE(player.sees("setting.png"));
    const int taps = player.timesHeard("tap.mp3");
    // The popup has just been closed, so this drag must not place anything: the snap sound stays
    // at the one from before.
    place(parts[1]);
    EXPECT_EQ(player.timesHeard(kSnap), 1);
    player.tap(kCloseButton);
    EXPECT_EQ(player.timesHeard("tap.mp3"), taps + 1) << "the closed tray is deaf, but not its close button";

    // The same object comes back with an empty counter and a full tray, but the spoken prompt is
    // not repeated.
    EXPECT_EQ(openDream(player), object);
    player.wait(0.3);
    EXPECT_EQ(player.timesHeard(kPrompt), 1);
    EXPECT_EQ(counter(), formatted("000%zu", parts.size()));
    EXPECT_EQ(partsInTray(player, object).size(), parts.size());
    EXPECT_FALSE(player.sees(pictureOf(parts[0])));
}

TEST_F(DreamMatchingTest, APartCarriedWhileAnotherFingerClosesThePopupDoesNotCount) {
    openFirstDream();
    player.down(trayPoint(parts[0]));
    // The first finger still holds a part while a second one presses the close button. The move
    // and release that follow must not place the part.
    player.down(trayPoint(parts[0]), kCloseButton);
    player.move(fingerUnder(parts[0]));
    player.up();
    EXPECT_FALSE(seesDreamBoard(player));
    EXPECT_EQ(player.timesHeard(kSnap), 0);
}

TEST_F(DreamMatchingTest, ASecondFingerInTheTrayStrandsNoPart) {
    openFirstDream();
    player.down(trayPoint(parts[0]));
    // A second finger touches another part while the first is held. After the release both must be
    // back in the tray.
    player.down(trayPoint(parts[0]), trayPoint(parts[1]));
    player.up();
    player.wait(0.3);
    EXPECT_EQ(partsInTray(player, object).size(), parts.size());
}

TEST_F(DreamMatchingTest, APartPlacedRightAfterReopeningStaysInView) {
    openFirstDream();
    // The tap picks up the part and lets it go at once, and the popup closes before it has
    // settled. What is left of that must not move or hide the part once it is placed after
    // reopening.
    player.tap(trayPoint(parts[0]));
    player.tap(kCloseButton);
    openDream(player);
    player.drag(trayPoint(parts[0]), fingerUnder(parts[0]), 0.05);
    // Long enough for a flight home to end, so a part wrongly sent back would be missing from the
    // board by now.
    player.wait(0.6);
    EXPECT_TRUE(player.sees(pictureOf(parts[0])));
    EXPECT_EQ(partsInTray(player, object).size(), parts.size() - 1);
}

}  // namespace
}  // namespace lullamoor
