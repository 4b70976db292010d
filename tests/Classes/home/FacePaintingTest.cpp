/*
 * Tests the face-painting half of level 7, which the fixture reaches by first cleaning the room. A
 * board is opened for a girl, painted or decorated, and then kept or closed; keeping it writes
 * pictures into the data folder and puts the face on the girl in bed. Stickers and tools are
 * looked up by picture name, whereas paint has to be found by comparing the pixels of screenshots
 * or saved files. A colour must be chosen on the open board before strokes leave a mark.
 */
#include <filesystem>
#include <random>

#include "Classes/shell/Globals.h"
#include "engine/image/Png.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/CleanUpAndFacePainting.h"

namespace lullamoor {
namespace {

using namespace engine;
using namespace testing;
using namespace level7;

constexpr Pixel kGreen{136, 188, 88, 255};
constexpr Vec2 kCheek{330, 305};
constexpr Vec2 kStickerLanding{347, 299};
constexpr const char* kSticker = "face_paint_view_texture2.png";
constexpr const char* kCaptured = "Image Captured Successfully 2";

// Takes the largest gap in one channel, alpha included, so a change in a single channel is enough.
// {130, 188, 88, 255} differs from kGreen by 6 and still passes isGreen().
int difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

bool isGreen(Pixel pixel) {
    return difference(pixel, kGreen) < 8;
}

/// The box around the pixels of an area that differ plainly between two frames.
Rect changedArea(const Image& before, const Image& after, Rect area, int tolerance) {
    // Stays empty until a pixel differs; starting from a zero Rect would stretch the box to the
    // origin. Changed pixels at x 10 and x 12 give a width of 3, and no change gives an empty
    // Rect, which tests check with isEmpty().
    std::optional<Rect> changed;
    for (float y = area.y; y < area.top(); ++y) {
        for (float x = area.x; x < area.right(); ++x) {
            if (difference(pixelAt(before, {x, y}), pixelAt(after, {x, y})) <= tolerance) continue;
            changed = changed.value_or(Rect{x, y, 1, 1}).united({x, y, 1, 1});
        }
    }
    return changed.value_or(Rect{});
}

class FacePaintingTest : public GameTest {
protected:
    FacePaintingTest() {
        player.openLevel(7);
        cleanTheRoom(player);
    }

    void chooseGreen() { choose(player, "Paint_Brush_Board.png", "face_paint_view_eye_brush11.png"); }

    void addSticker() {
        choose(player, "TEXTURE_Board.png", kSticker);
        // Gives the sticker time to come to rest at kStickerLanding, where the tests then put
        // their fingers.
        player.wait(1.1);
    }

    // The stroke is 40 units long with kCheek in its middle, where the tests read the colour.
    void paintCheek() { player.drag(kCheek - Vec2{20, 0}, kCheek + Vec2{20, 0}, 0.1); }

    // One unbroken stroke, to and fro over x 180 to 600 in rows 12 apart, from y 240 to 576. It
    // runs past the face on purpose, to show where paint is held back.
    void paintTheWholeCanvas() {
        player.down({180, 240});
        for (float y = 240; y < 580; y += 12) {
            player.move({180, y});
            player.move({600, y});
        }
        player.up();
    }

    // Keeps the four faces without a stroke, which is enough to complete a round.
    void keepAllFaces() {
        for (int girl = 1; girl <= 4; ++girl) {
            openBoard(player, girl);
            keepFace(player);
        }
        player.wait(1.5);
    }

    Image saved(const std::string& name) { return readPng(data / name).value(); }
};

TEST_F(FacePaintingTest, PaintShowsOnTheFaceOnlyAndTheKeptFaceLandsOnTheBareOne) {
    // faceWidth is measured on the open board; the other two fields are places in the room, where
    // the face is much smaller.
    struct Girl {
        float faceWidth;
        Vec2 foreheadInBed;
        Rect bedHead;
    };
    const std::array<Girl, 4> girls{{{304, {606, 610}, {520, 520, 170, 180}},
                                     {318, {763, 523}, {690, 430, 170, 180}},
                                     {318, {655, 263}, {580, 180, 160, 160}},
                                     {268, {335, 355}, {230, 260, 210, 210}}}};
    for (int number = 1; const Girl& girl : girls) {
        SCOPED_TRACE(formatted("girl %d", number));
        const Image asleep = player.shot();
        // The number moves on here, after the trace has used it; later in this pass it already
        // names the next girl.
        openBoard(player, number++);
        chooseGreen();
        const Image bare = player.shot();
        paintTheWholeCanvas();
        const Image painted = player.shot();
        EXPECT_TRUE(isGreen(pixelAt(painted, kCheek)));
        // The strokes span 420 units and the faces at most 318, so the width that changed is that
        // of the face and not of the stroke.
        const Rect paint = changedArea(bare, painted, {130, 140, 470, 520}, 12);
        EXPECT_NEAR(paint.width, girl.faceWidth, 12);
        EXPECT_NEAR(paint.centre().x, 395, 2);
        EXPECT_NEAR(paint.y, 256, 3) << "her chin";
        EXPECT_LT(paint.top(), 540) << "her parting";

        keepFace(player);
        // Both file names serve all four girls, so the pictures are read in the same pass that
        // kept them.
        EXPECT_TRUE(isGreen(pixelAt(saved("ImagePhoto21.png"), kCheek)));
        EXPECT_EQ(pixelAt(saved("ImagePhoto21.png"), {50, 50}).a, 0) << "the backdrop is left out";
        EXPECT_THAT(saved("MyImage.png").pixels, Contains(Truly(isGreen)));

        // Whatever has turned green in the room is no bigger than her face there: no fringe round her hair.
        const Image kept = player.shot();
        EXPECT_TRUE(isGreen(pixelAt(kept, girl.foreheadInBed)));
        // Starts from the room before painting and copies in just the pixels that are now close to
        // green, so that other changes in the room do not widen the box.
        Image greened = asleep;
        for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
            if (difference(kept.pixels[i], kGreen) < 40) greened.pixels[i] = kept.pixels[i];
        }
        const Rect inBed = changedArea(asleep, greened, girl.bedHead, 40);
        EXPECT_THAT(std::max(inBed.width, inBed.height), AllOf(Gt(75), Lt(122)));
    }
}

TEST_F(FacePaintingTest, TwoFingersSizeAndTurnASticker) {
    openBoard(player, 1);
    addSticker();
    const Rect landed = player.find(kSticker).box;
    // The fingers lie opposite each other around the sticker's centre, so a gesture changes size
    // and angle but not position.
    const auto pinch = [&](Vec2 from, Vec2 to) {
        player.down(kStickerLanding + from, kStickerLanding - from);
        player.move(kStickerLanding + to, kStickerLanding - to);
        player.up();
        return player.find(kSticker).box;
    };
    // The distance between the fingers grows from 40 to 80 while their line makes a quarter turn:
    // the sticker doubles, and its width and height swap.
    const Rect turned = pinch({20, 0}, {0, 40});
    EXPECT_NEAR(turned.width, 2 * landed.height, 0.1);
    EXPECT_NEAR(turned.height, 2 * landed.width, 0.1);
    // Nine times the spread on top of the double size would give 18, but growth stops at 3 times
    // the landed size. The next pinch, 60 to 1, stops at a quarter. The quarter turn remains, so
    // heights are compared with the landed width.
    EXPECT_NEAR(pinch({10, 0}, {90, 0}).height, 3 * landed.width, 0.1);
    EXPECT_NEAR(pinch({60, 0}, {1, 0}).height, landed.width / 4, 0.1);

    // Gripped at its centre, the sticker has its centre under the finger until y passes 390.
    player.down(kStickerLanding);
    player.move({450, 350});
    player.move({450, 500});
    player.up();
    EXPECT_LT(distanceBetween(player.centreOf(kSticker), {450, 390}), 0.1) << "it stays where the band ends";
}

TEST_F(FacePaintingTest, DeleteWipesTheBoardAndCloseKeepsNothing) {
    openBoard(player, 2);
    const Image bare = player.shot();
    addSticker();
    chooseGreen();
    player.drag({420, 330}, {480, 330}, 0.1);
    const Rect face{250, 250, 300, 200};
    // Proves that sticker and stroke did show; without this, the empty difference after Delete
    // would mean nothing.
    ASSERT_FALSE(changedArea(bare, player.shot(), face, 0).isEmpty());
    player.tapOn("face_paint_view_Delete.png");
    EXPECT_TRUE(changedArea(bare, player.shot(), face, 0).isEmpty());

    // No colour is chosen again after Delete, and the stroke must also survive the loss of the
    // graphics context.
    paintCheek();
    player.loseContext();
    EXPECT_TRUE(isGreen(pixelAt(player.shot(), kCheek))) << "the colour is still chosen";
    player.tapOn("face_paint_view_boardClose.png");
    EXPECT_FALSE(std::filesystem::exists(data / "ImagePhoto21.png"));
    player.wait(0.6);
    openBoard(player, 2);
    paintCheek();
    EXPECT_TRUE(changedArea(bare, player.shot(), face, 0).isEmpty()) << "a fresh board, and no colour chosen";
}

TEST_F(FacePaintingTest, AnotherRoundCelebratesAgainButRecordsNothing) {
    // Cleaning the room may have chimed already, so the two rounds are counted from here.
    const int chimes = player.timesHeard("magic-chime-01.mp3");
    keepAllFaces();
    keepAllFaces();
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), chimes + 2);
    EXPECT_EQ(player.storedLevel(), 8);
    EXPECT_EQ(Running_View, 8);
}

TEST_F(FacePaintingTest, APictureThatCannotBeWrittenStillReachesThePillow) {
    openBoard(player, 4);
    keepFace(player);
    // Girl 4's picture was written normally. It must be unchanged, byte for byte, after the failed
    // attempt for girl 1, and the success message must still have been logged just once.
    const auto earlier = readFile(data / "ImagePhoto21.png");
    // A folder in the way of the temporary files stops even a user who may write anywhere.
    for (const char* name : {"ImagePhoto21.png.part", "MyImage.png.part"})
        std::filesystem::create_directory(data / name);

    openBoard(player, 1);
    chooseGreen();
    paintTheWholeCanvas();
    keepFace(player);
    EXPECT_THAT(player.events("log"), Contains(kCaptured).Times(1));
    EXPECT_THAT(player.events("log"), Contains(HasSubstr("ImagePhoto21.png")));
    EXPECT_EQ(readFile(data / "ImagePhoto21.png"), earlier);
    // The files could not be written, so the paint on her forehead cannot have come from them.
    EXPECT_TRUE(isGreen(pixelAt(player.shot(), {606, 610})));
}

TEST_F(FacePaintingTest, AHastyHandLosesNothing) {
    openBoard(player, 3);
    keepFace(player);
    const Image calm = saved("ImagePhoto21.png");

    brushOnto(player, 3);
    player.wait(0.2);
    player.tap({550, 185});
    EXPECT_TRUE(saved("ImagePhoto21.png") == calm) << "a tick while the board still grows";

    brushOnto(player, 3);
    player.wait(0.7);
    EXPECT_TRUE(player.sees("face_paint_view_face3.png")) << "opened again while it still shrinks";

    // Three taps without a pause count as one: the list ends up open and the prompt is heard once.
    for (int tap = 0; tap < 3; ++tap) player.tapOn("Lip_Stick.png");
    player.wait(1);
    EXPECT_TRUE(player.sees("face_paint_view_lipstick8.png")) << "a tool tapped again while its list slides";
    EXPECT_EQ(player.timesHeard("apply some lips stick .mp3"), 1);
}

TEST_F(FacePaintingTest, TheLevelCanBeFinishedAfterAnyAmountOfScribbling) {
    // A fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 chance(7);
    const auto anywhere = [&] { return Vec2{chance() % 850, chance() % 768}; };
    for (int round = 0; round < 8; ++round) {
        // Runs through girls 1, 2, 3, 1 and so on; girl 4 is left to keepAllFaces().
        brushOnto(player, round % 3 + 1);
        for (int touch = 0; touch < 60; ++touch) {
            player.tap({chance() % 2 ? 655 : 756, 240 + chance() % 320});
            player.down(anywhere(), anywhere());
            player.move(anywhere(), anywhere());
            player.up();
        }
        player.tap({215, 607});
        player.wait(0.6);
    }
    keepAllFaces();
    EXPECT_EQ(player.storedLevel(), 8);
}

}  // namespace
}  // namespace lullamoor
