/*
 * Checks which part of its picture a progress bar shows, and that its percentage stays within 0 to
 * 100. The picture has four differently coloured quarters, so one pixel reveals whether the bar
 * uncovers the picture or merely squeezes it.
 */
#include "engine/ui/ProgressBar.h"

#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class ProgressBarTest : public EngineTest {
protected:
    ProgressBarTest() {
        EXPECT_TRUE(writePng(assets / "bar.png", quarters(100)));
        // Centred on (150, 150), the 100-pixel picture covers 100 to 200 on both axes.
        bar = scene().add<ProgressBar>(0, "bar.png", Vec2{150, 150});
    }

    Ptr<ProgressBar> bar;
};

TEST_F(ProgressBarTest, UncoversItsPictureFromTheMidpoint) {
    struct Case {
        Vec2 midpoint, rate;
        Rect shown;
        Pixel lowerLeft;
    };
    EXPECT_TRUE(litArea(host.shot()).isEmpty());
    bar->setPercentage(20);
    // An axis with rate 1 shows 20 of its 100 pixels, growing from the midpoint, and one with rate
    // 0 shows them all. A midpoint of 1 gives 180 to 200, and 0.5 gives 140 to 160.
    for (const auto& [midpoint, rate, shown, lowerLeft] : {
             Case{{0, 1}, {1, 0}, {100, 100, 20, 100}, kRed},
             Case{{1, 0}, {1, 0}, {180, 100, 20, 100}, kGreen},
             Case{{1, 0}, {0, 1}, {100, 100, 100, 20}, kRed},
             Case{{0, 1}, {0, 1}, {100, 180, 100, 20}, kBlue},
             Case{{0.5f, 0.5f}, {1, 1}, {140, 140, 20, 20}, kRed},
         }) {
        bar->setMidpoint(midpoint);
        bar->setChangeRate(rate);
        const Image frame = host.shot();
        EXPECT_EQ(litArea(frame), shown);
        EXPECT_THAT(pixelAt(frame, {shown.x, shown.y}), LooksLike(lowerLeft));
    }
}

TEST_F(ProgressBarTest, StaysInRangeAndEndsExactly) {
    bar->setPercentage(140);
    EXPECT_EQ(bar->percentage(), 100);
    bar->setPercentage(-1);
    EXPECT_EQ(bar->percentage(), 0);
    bar->run(progressFromTo(0.7f, 99.9f, 0.3f));
    host.wait(0.35);
    // Half of the 0.7 seconds have passed: (99.9 + 0.3) / 2 is 50.1.
    EXPECT_NEAR(bar->percentage(), 50.1, 0.01);
    host.wait(0.35);
    // Compared exactly, so the action must end on the target itself and not on a rounded sum.
    EXPECT_EQ(bar->percentage(), 0.3f);
}

}  // namespace
}  // namespace lullamoor
