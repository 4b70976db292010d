/*
 * Taps girls in the picker and reads back, from the ticks and the proceed button, who counts as
 * picked. The waits between taps matter, because a tap that comes too soon after the last pick is
 * ignored.
 */
#include "engine/log/Log.h"
#include "tests/support/GameTest.h"

namespace lullamoor {
namespace {

using namespace testing;

class PickerTest : public GameTest {
protected:
    void tapGirl(int girl, double thenWait) {
        player.tapOn(engine::formatted("character_selection_%d.png", girl));
        player.wait(thenWait);
    }

    std::vector<int> ticked() {
        std::vector<int> girls;
        for (const ShownSprite& tick : player.findAll("dec_Right-icon.png")) {
            // The girl follows from where her tick stands: the right half adds 1 and the lower
            // part adds 2, so a tick at the lower right is 1 + 1 + 2 = 4.
            girls.push_back(1 + (tick.box.x > 512 ? 1 : 0) + (tick.box.y < 300 ? 2 : 0));
        }
        return girls;
    }

    bool canProceed() { return player.find("character_selection_back.png").opacity == 255; }
};

TEST_F(PickerTest, OneGirlMustBeUnpickedBeforeAnother) {
    player.openLevel(4);
    // Nobody is picked yet, so this must not leave the picker.
    player.tapOn("character_selection_back.png");
    tapGirl(1, 0.1);
    tapGirl(1, 0.3);  // She is still bouncing.
    tapGirl(2, 0.4);
    EXPECT_THAT(ticked(), ElementsAre(1));
    EXPECT_TRUE(canProceed());
    player.snapshot("one-girl-picker");

    tapGirl(1, 0.4);
    EXPECT_FALSE(canProceed());
    tapGirl(2, 0.4);
    EXPECT_THAT(ticked(), ElementsAre(2));
    EXPECT_EQ(player.screen(), "Character Selection1");
}

TEST_F(PickerTest, TwoGirlsArePickedASecondApartAndNoThird) {
    player.openLevel(2);
    tapGirl(4, 0.5);
    // Only half a second after girl 4, so it is ignored. Girl 2 comes 1.1 seconds after girl 4 and
    // counts.
    tapGirl(1, 0.6);
    player.tapOn("character_selection_back.png");
    EXPECT_THAT(ticked(), ElementsAre(4));
    EXPECT_FALSE(canProceed());

    tapGirl(2, 1.1);
    tapGirl(3, 0.1);
    EXPECT_THAT(ticked(), ElementsAre(2, 4));
    EXPECT_TRUE(canProceed());
    EXPECT_EQ(player.screen(), "Character Selection2");
    player.snapshot("two-girl-picker");
}

}  // namespace
}  // namespace lullamoor
