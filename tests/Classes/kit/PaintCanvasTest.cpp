/*
 * Tests painting and capturing down to single pixels. Strokes are stamped with a one-pixel brush
 * onto a small canvas, so that each stamp inks one column that can be counted. Captures are
 * checked twice, once in the file and once as a picture in the scene, because the two can succeed
 * separately. Masking then takes a captured picture and cuts it by the shape of a second sprite.
 */
#include "Classes/kit/PaintCanvas.h"

#include "tests/support/EngineTest.h"

namespace lullamoor {
namespace {

using namespace testing;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class PaintCanvasTest : public EngineTest {
protected:
    PaintCanvasTest() {
        writePicture("dot.png", 1, 1);
        writePicture("red.png", 40, 40, kRed);
        writePicture("blue.png", 40, 40, kBlue);
    }

    /// The columns inked by one move to the right that ends in the middle of column 10.
    std::vector<int> inkedColumns(PaintCanvas::Stroke stroke, float length) {
        // The canvas has its corner at (100, 200), so a finger at (110.5, 201.5) is in the middle
        // of column 10 and row 1, the row read below. Half units keep each stamp clear of the
        // pixel borders.
        PaintCanvas canvas(20, 4, {100, 200}, stroke);
        Sprite brush("dot.png");
        brush.setColor({255, 0, 0});
        canvas.strokeStamp(brush, {110.5f, 201.5f}, {110.5f - length, 201.5f});
        std::vector<int> columns;
        for (int column = 0; column < 20; ++column) {
            if (pixelAt(canvas.image(), {column, 1}) == kRed) columns.push_back(column);
        }
        return columns;
    }
};

TEST_F(PaintCanvasTest, StampsLieOneUnitApartBackFromTheFinger) {
    using enum PaintCanvas::Stroke;
    EXPECT_THAT(inkedColumns(Inclusive, 0), IsEmpty());
    // Stamps go back from column 10 in steps of one: a length of 3.5 has room for steps 0, 1, 2
    // and 3, which ink 10, 9, 8 and 7.
    EXPECT_THAT(inkedColumns(Inclusive, 3.5f), ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(inkedColumns(Exclusive, 1), IsEmpty());
    EXPECT_THAT(inkedColumns(Exclusive, 1.5f), ElementsAre(10));
    // Exclusive leaves out the stamp that would land on the starting point: a length of 3 inks 10,
    // 9 and 8, but not 7.
    EXPECT_THAT(inkedColumns(Exclusive, 3), ElementsAre(8, 9, 10));
}

TEST_F(PaintCanvasTest, AFailedCaptureKeepsTheEarlierFileAndStillGivesThePicture) {
    const Sprite red("red.png", {100, 700});
    const Sprite blue("blue.png", {100, 700});
    const auto savedPixel = [] { return pixelAt(readPng(writablePath() + "kept.png").value(), {100, 700}); };
    ASSERT_TRUE(captureToFile({&blue}, "kept.png").saved);
    // Sprites are drawn in list order, so red covers blue. Reading red from the file also proves
    // that the second save replaced the first.
    ASSERT_TRUE(captureToFile({&blue, &red}, "kept.png").saved);
    EXPECT_EQ(savedPixel(), kRed);

    // A directory under this name keeps the capture from writing its partial file, which makes the
    // save fail while kept.png itself is left alone.
    std::filesystem::create_directory(writablePath() + "kept.png.part");
    const Capture failed = captureToFile({&blue}, "kept.png");
    EXPECT_FALSE(failed.saved);
    EXPECT_EQ(savedPixel(), kRed);
    // The picture comes from the failed capture and is blue, although the file still holds red.
    scene().addChild(failed.picture);
    EXPECT_EQ(pixelAt(host.shot(), {100, 700}), kBlue);
}

TEST_F(PaintCanvasTest, MaskingCutsOutThePartUnderTheMasksShape) {
    Image lowerHalf(60, 60);
    // Rows are stored from the top down, so filling from row 30 onwards makes the lower half
    // opaque and leaves the upper half clear.
    std::fill(lowerHalf.pixels.begin() + 30 * 60, lowerHalf.pixels.end(), Pixel{255, 255, 255, 255});
    Sprite mask(std::make_shared<Texture>(lowerHalf), {300, 200});
    const Sprite red("red.png", {280, 200});
    const Capture capture = captureToFile({&red}, "whole.png");

    scene().add<ColorLayer>(0, Color{0, 0, 255}, 255);
    scene().addChild(maskedSpriteWithSprite(*capture.picture, mask));
    const Image frame = host.shot();
    // The mask covers x 270 to 330 and its opaque half y 170 to 200, while red covers x 260 to 300
    // and y 180 to 220. Only (290, 190) lies in both; each later point misses exactly one
    // condition.
    EXPECT_EQ(pixelAt(frame, {290, 190}), kRed);
    EXPECT_EQ(pixelAt(frame, {290, 210}), kBlue) << "outside the shape";
    EXPECT_EQ(pixelAt(frame, {265, 190}), kBlue) << "outside the mask";
    EXPECT_EQ(pixelAt(frame, {320, 190}), kBlue) << "inside the shape, where the picture is clear";
}

}  // namespace
}  // namespace lullamoor
