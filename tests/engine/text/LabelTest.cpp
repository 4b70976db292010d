/*
 * Checks that text turns into pictures of the right size, place and script. Some tests put a label
 * into the scene and measure the lit area of a frame, others compare the widths of loose labels or
 * examine the rasterizer's image directly. Expected sizes are ranges, because they depend on the
 * outlines of the fonts.
 */
#include "engine/text/Label.h"

#include <set>

#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class LabelTest : public EngineTest {
protected:
    static float widthOf(const char* text, const char* family = "Arial") {
        return Label(text, family, 60).contentSize().x;
    }
};

TEST_F(LabelTest, IsCentredTintedAndFollowsItsTextAndSize) {
    const auto label = scene().add<Label>(0, "HOH", "Arial", 100, Vec2{512, 384});
    label->setColor({255, 0, 0});
    const Image frame = host.shot();
    const Rect first = litArea(frame);
    EXPECT_LT(distanceBetween(first.centre(), {512, 384}), 5);
    // Capitals are roughly 0.7 of the font size tall.
    EXPECT_NEAR(first.height, 71, 4);
    EXPECT_THAT(pixelAt(frame, {first.x + 5, 384}), LooksLike(kRed));

    label->setFontSize(50);
    EXPECT_NEAR(litArea(host.shot()).width, first.width / 2, 3);
    label->setText("HOH\nHOH");
    // One line at size 50 has capitals about 36 high, so more than 90 takes a second line.
    EXPECT_GT(litArea(host.shot()).height, 90);
    label->setText("");
    EXPECT_TRUE(litArea(host.shot()).isEmpty());
}

TEST_F(LabelTest, EveryFamilyHasItsOwnFontAndEveryScriptItsGlyphs) {
    std::set<float> widths;
    for (const char* family : {"Arial", "Calibri", "Aparajita", "no such family"}) {
        widths.insert(widthOf("The quick brown fox jumps", family));
        for (const char* text :
             {"Größe façade ñ", "Привет", "مرحبا بكم", "नमस्ते दोस्त", "选择女孩", "おやすみ", "잘 자요"}) {
            const Image image = textRasterizer().rasterize(text, family, 40);
            EXPECT_GT(std::ranges::count(image.pixels, kWhite), 50) << text;
        }
    }
    // A set drops equal widths. Four are left only if no two families, the unknown one included,
    // were drawn with the same font.
    EXPECT_EQ(widths.size(), 4u);
    EXPECT_THAT(host.events("missing"), IsEmpty());

    // A private-use character that no font is expected to have. The call is made for the event it
    // leaves behind, not for the width.
    widthOf("\U0010FFFD");
    EXPECT_THAT(host.events("missing"), ElementsAre("a font for \U0010FFFD"));
}

TEST_F(LabelTest, ArabicLettersJoinAndHindiOnesFuse) {
    // Standing alone, the letter ends in a wide tail that it loses when joined to the next, so
    // four joined ones are clearly narrower than four single ones.
    EXPECT_LT(widthOf("سسسس"), 0.85f * 4 * widthOf("س"));
    // The two texts differ by the sign that fuses the consonants into one narrower shape.
    EXPECT_LT(widthOf("क्ष"), 0.75f * widthOf("कष"));
}

TEST_F(LabelTest, NoInkIsCutOffAtTheEdges) {
    for (const char* text : {"jÅf", "ẤỆ", "र्द्धृ", "أَجِّ"}) {
        const Image image = textRasterizer().rasterize(text, "Aparajita", 80);
        for (int column = 0; column < image.width; ++column) {
            // Alpha is never negative, so a sum of 0 means that both opposite edges are
            // transparent.
            ASSERT_EQ(image.at(column, 0).a + image.at(column, image.height - 1).a, 0) << text;
        }
        for (int row = 0; row < image.height; ++row) {
            ASSERT_EQ(image.at(0, row).a + image.at(image.width - 1, row).a, 0) << text;
        }
    }
}

TEST_F(LabelTest, AbsurdTextsAndSizesStayWithinATexture) {
    // These bytes are not valid UTF-8, but the readable part must still be drawn.
    EXPECT_GT(widthOf("broken \xff\xc3"), 0);
    EXPECT_EQ(widthOf(std::string(2000, 'W').c_str()), kLongestPictureSide);
    for (const float size : {-1.f, 0.f, 1e9f, std::nanf("")}) {
        // Comparisons with NaN are false, so this also fails if a NaN size reaches the height.
        EXPECT_LE(Label("W", "Arial", size).contentSize().y, kLongestPictureSide);
    }
}

}  // namespace
}  // namespace lullamoor
