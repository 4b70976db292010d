/*
 * Checks how the director swaps scenes, both at once and through a page turn, by driving a
 * simulated host and looking at its frames. The fixture fills the running scene with red and a
 * waiting scene with blue, so the colour of a pixel tells which one is on show. Both pages count
 * the input they get. Tests hold the outgoing scene by a weak pointer, so its expiry proves that
 * the director let go of it.
 */
#include "engine/scene/Director.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

/// Fills the frame and counts the input that reaches it.
struct Page : ColorLayer {
    // Both kinds of input have to be switched on, or a count of zero would prove nothing.
    explicit Page(Color color) : ColorLayer(color, 255) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    void touchesBegan(const Touches&) override { ++inputs; }
    void touchesMoved(const Touches&) override { ++inputs; }
    void touchesEnded(const Touches&) override { ++inputs; }
    void backKeyPressed() override { ++inputs; }

    int inputs = 0;
};

class DirectorTest : public EngineTest {
protected:
    // The fixture shares ownership of this page, so its counter can still be read after its scene
    // is gone.
    Ptr<Page> oldPage = scene().add<Page>(0, Color{255, 0, 0});
    Ptr<Scene> next = std::make_shared<Scene>();
    Ptr<Page> newPage = next->add<Page>(0, Color{0, 0, 255});
};

TEST_F(DirectorTest, ReplacesBetweenStepsButCutsOffInputAtOnce) {
    const std::weak_ptr<Scene> old = director().runningScene();
    bool stillRunning = false;
    // Both calls run within one step. The second sees the old page still running because the swap
    // waits until the step is over.
    oldPage->run(sequence(call([this] { director().replaceScene(next); }),
                          call([&] { stillRunning = oldPage->isRunning(); })));
    host.tap({100, 100});
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(oldPage->inputs + newPage->inputs, 0);
}

TEST_F(DirectorTest, NeitherSceneGetsInputDuringAPageTurn) {
    director().turnPageTo(next, 1);
    host.tap({100, 100});
    host.back();
    // This finger lands during the turn and is lifted after it. The new page must not get the move
    // and the end of a touch whose beginning it never saw.
    host.down({100, 100});
    host.wait(1);
    host.move({200, 200});
    host.up();
    EXPECT_EQ(oldPage->inputs + newPage->inputs, 0);
    host.tap({100, 100});
    host.back();
    EXPECT_EQ(oldPage->inputs, 0);
    // The tap counts twice, as a beginning and an end, and the back key once.
    EXPECT_EQ(newPage->inputs, 3);
}

TEST_F(DirectorTest, ThePageUnrollsFromTheLeftWithoutAJumpAtEitherEnd) {
    const std::weak_ptr<Scene> old = director().runningScene();
    const auto shareOf = [this](Pixel color) {
        const Image frame = host.shot();
        return static_cast<double>(std::ranges::count(frame.pixels, color)) / (1024 * 768);
    };
    director().turnPageTo(next, 1);
    host.step();
    EXPECT_GT(shareOf(kRed), 0.99);

    // With the step above this makes 30 of the 60 frames in a one-second turn. Another 29 lead to
    // the last frame before the end, and one more step finishes it.
    host.wait(29 / 60.0);
    // Losing the graphics context halfway must not cost the turn its pictures.
    host.loseContext();
    const Image halfWay = host.shot();
    // The y axis points up, so this is the upper left corner, already uncovered, while the lower
    // right one still shows the old page.
    EXPECT_THAT(pixelAt(halfWay, {10, 760}), LooksLike(kBlue));
    EXPECT_THAT(pixelAt(halfWay, {1010, 10}), LooksLike(kRed));
    EXPECT_GT(pixelAt(halfWay, {250, 300}).g, 200) << "the back of the page is pale paper";

    host.wait(29 / 60.0);
    EXPECT_GT(shareOf(kBlue), 0.99);
    host.step();
    EXPECT_EQ(shareOf(kBlue), 1);
    EXPECT_TRUE(old.expired());
}

TEST_F(DirectorTest, APageTurnMayBeOvertakenByAnotherScene) {
    director().turnPageTo(next, 1);
    host.wait(0.5);
    const auto third = std::make_shared<Scene>();
    const auto thirdPage = third->add<Page>(0, Color{0, 255, 0});
    // The turn is only half done here. The third scene takes over and gets both halves of the tap.
    director().replaceScene(third);
    host.tap({100, 100});
    EXPECT_EQ(thirdPage->inputs, 2);
    EXPECT_THAT(pixelAt(host.shot(), {1010, 10}), LooksLike(kGreen));
}

TEST_F(DirectorTest, PicturesGoWithTheLastSceneThatShowedThem) {
    writePicture("card.png", 4, 4);
    // The sprite belongs to the scene alone and the texture is only watched, so nothing in the
    // test keeps the picture loaded.
    const std::weak_ptr<Texture> texture = scene().add<Sprite>(0, "card.png")->texture();
    director().replaceScene(next);
    host.step();
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace lullamoor
