/*
 * Checks that PNG pictures survive saving and loading, that damaged ones are refused, and that a
 * sprite copes with a picture it cannot use. Pixels hold colour already multiplied by alpha, which
 * makes exact round trips the hard part.
 */
#include "engine/image/Png.h"

#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace lullamoor {
namespace {

using namespace engine;
using PngTest = EngineTest;

/// Every alpha, each with every level of red that it allows.
Image everyShade() {
    // x is the red before it is multiplied and y the alpha, so low rows hold many equal pixels.
    Image image(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int red = 0; red < 256; ++red)
            image.at(red, alpha) = Pixel::of({std::uint8_t(red), 90, 255}, alpha);
    }
    return image;
}

TEST_F(PngTest, ComesBackExactlyAsItWasSaved) {
    ASSERT_TRUE(writePng(assets / "shades.png", everyShade()));
    EXPECT_TRUE(readPng(assets / "shades.png") == everyShade());
}

TEST_F(PngTest, WithoutAlphaIsLaidOverBlack) {
    ASSERT_TRUE(writePng(assets / "shades.png", everyShade(), Alpha::Drop));
    // At alpha 128 the green of 90 has become 90 * 128 / 255 = 45, and over black that is the
    // final colour.
    EXPECT_EQ(readPng(assets / "shades.png").value().at(255, 128), (Pixel{128, 45, 128, 255}));
}

TEST_F(PngTest, DamagedBytesNeverGiveAWrongPicture) {
    writePicture("whole.png", 9, 7, {10, 20, 30, 255});
    const std::string whole = readFile(assets / "whole.png").value();
    const auto original = decodePng(whole);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 0x55;
        // One copy ends before byte i, the other has four bits of it changed. Either may be
        // refused or give the original, but nothing else.
        for (const auto& image : {decodePng(whole.substr(0, i)), decodePng(flipped)}) {
            EXPECT_TRUE(!image || image == original) << "byte " << i;
        }
    }
}

TEST_F(PngTest, AnUnusablePictureIsReportedOnceAndStandsInEmpty) {
    writeAsset("text.png", "no picture");
    writePicture("huge.png", kLongestPictureSide + 1, 1);
    for (const char* name : {"absent.png", "text.png", "huge.png", "text.png"}) {
        // With the cache emptied, text.png is really tried twice, and the second failure must stay
        // unreported.
        textureCache().clear();
        EXPECT_EQ(scene().add<Sprite>(0, name, Vec2{50, 50})->contentSize(), Size(0, 0));
    }
    host.draw();
    EXPECT_THAT(host.events("missing"), testing::ElementsAre("absent.png", "text.png", "huge.png"));
}

}  // namespace
}  // namespace lullamoor
