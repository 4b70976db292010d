/*
 * Draws small pictures and reads the pixels back, to pin down placement, blending, masks, batching
 * and recovery from a lost context. The fixture writes the pictures to the asset folder, show
 * places one so that it covers 0 to 100 on both axes, and stamp draws one into a canvas without
 * any scene. host.shot returns the whole frame and image the content of a canvas.
 */
#include "engine/graphics/Renderer.h"

#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // EXPECT and not ASSERT, since a constructor cannot hold the fatal kind.
        EXPECT_TRUE(writePng(assets / "quarters.png", quarters(100)));
        EXPECT_TRUE(writePng(assets / "dot.png", pictureOf(100, 100, [](int x, int y) {
                                 // The ink is 20 by 30 pixels with its corner at (10, 60). The
                                 // boxes and pixel counts in the tests follow from this.
                                 return x >= 10 && x < 30 && y >= 60 && y < 90 ? kWhite : kClear;
                             })));
    }

    Ptr<Sprite> show(const char* picture) { return scene().add<Sprite>(0, picture, Vec2{50, 50}); }

    static void stamp(RenderTexture& canvas, const char* picture, Blend blend = {}) {
        Sprite sprite(picture, {50, 50});
        sprite.setBlend(blend);
        canvas.paint([&](Renderer& renderer) { sprite.visit(renderer); });
    }
};

TEST_F(RendererTest, APictureLandsPixelForPixelAndFlipsInItsRectangle) {
    const auto sprite = show("quarters.png");
    const Image frame = host.shot();
    EXPECT_TRUE(pictureOf(100, 100, [&](int x, int y) { return pixelAt(frame, {x, y}); }) == quarters(100));
    sprite->setFlipX(true);
    // Flipped, (10, 10) shows what was near (89, 10), and with both flips what was near (89, 89).
    EXPECT_THAT(pixelAt(host.shot(), {10, 10}), LooksLike(kGreen));
    sprite->setFlipY(true);
    EXPECT_THAT(pixelAt(host.shot(), {10, 10}), LooksLike(kWhite));
}

TEST_F(RendererTest, TransparentMarginsAreCutOffWithoutMovingThePicture) {
    const auto dot = show("dot.png");
    EXPECT_EQ(dot->contentSize(), Size(100, 100));
    // The kept area is the ink and one transparent pixel on each side: 10 - 1, 60 - 1, 20 + 2, 30
    // + 2.
    EXPECT_THAT(dot->texture()->inkedArea(), IsBox(9, 59, 22, 32));
    EXPECT_THAT(litArea(host.shot()), IsBox(10, 60, 20, 30));
    dot->setFlipX(true);
    dot->setFlipY(true);
    // The flip turns about the full 100 by 100 picture, not the kept area: x is 100 - 30 and y is
    // 100 - 90.
    EXPECT_THAT(litArea(host.shot()), IsBox(70, 10, 20, 30));
}

TEST_F(RendererTest, BlendsAlphaOpacityAndTint) {
    writePicture("veil.png", 100, 100, Pixel::of({}, 128));
    scene().add<ColorLayer>(0, Color{0, 0, 200}, 255);
    const auto veil = show("veil.png");
    veil->setColor({255, 0, 0});
    // Half of red 255 lies over half of blue 200.
    EXPECT_THAT(pixelAt(host.shot(), {50, 50}), LooksLike(Pixel{128, 0, 100, 255}));
    veil->setOpacity(128);
    // Opacity multiplies with the picture's own alpha to about a quarter: red 64, and three
    // quarters of the blue.
    EXPECT_THAT(pixelAt(host.shot(), {50, 50}), LooksLike(Pixel{64, 0, 150, 255}));
    veil->setBlend(kAdditive);
    // Added light takes nothing from what lies below, so the blue is back at 200.
    EXPECT_THAT(pixelAt(host.shot(), {50, 50}), LooksLike(Pixel{64, 0, 200, 255}));

    veil->setVisible(false);
    show("quarters.png")->setOpacity(128);
    EXPECT_THAT(pixelAt(host.shot(), {10, 10}), LooksLike(Pixel{128, 0, 100, 255}));
}

TEST_F(RendererTest, AnEnlargedEdgeHasNoDarkFringe) {
    scene().add<ColorLayer>(0, Color{}, 255);
    RenderTexture canvas(100, 100);
    stamp(canvas, "dot.png");
    for (const auto& sprite : {show("dot.png"), scene().add<Sprite>(0, canvas.texture())}) {
        sprite->setPosition({400, 300});
        sprite->setScale(5.3f);
        sprite->setRotation(20);
    }
    // White on white must stay invisible. If smoothing mixed the black of clear pixels into the
    // enlarged edges, some red value would drop. The picture from disk and the one from a canvas
    // are both tried.
    EXPECT_GE(std::ranges::min(host.shot().pixels, {}, &Pixel::r).r, 253);
}

TEST_F(RendererTest, BatchesQuadsAndSkipsWhatCannotBeSeen) {
    // Far outside the frame, without size and without opacity: none of the three may cost a draw
    // call.
    show("quarters.png")->setPosition({5e6f, 50});
    show("quarters.png")->setScale(0);
    show("quarters.png")->setOpacity(0);
    EXPECT_EQ(drawCallsOfAFrame(host), 0);

    for (int i = 0; i < 1000; ++i) show("dot.png");
    EXPECT_EQ(drawCallsOfAFrame(host), 1);

    for (int i = 0; i < 16000; ++i) show("dot.png")->setScale(0.1f);
    show("dot.png")->setPosition({550, 550});
    // 17,001 quads of one texture no longer fit one batch. The last of them has its ink from (510,
    // 560), so the pixel below shows that the quads after the split land correctly as well.
    EXPECT_EQ(drawCallsOfAFrame(host), 2);
    EXPECT_THAT(pixelAt(host.shot(), {520, 570}), LooksLike(kWhite));
}

TEST_F(RendererTest, ACanvasHoldsAndShowsItsPictureTheRightWayUp) {
    const auto canvas = scene().add<RenderTexture>(0, 100, 100);
    canvas->setPosition({300, 300});
    stamp(*canvas, "quarters.png");
    EXPECT_TRUE(canvas->image() == quarters(100));
    // The canvas covers 250 to 350, so this is its own pixel (10, 10).
    EXPECT_THAT(pixelAt(host.shot(), {260, 260}), LooksLike(kRed));

    canvas->clear();
    canvas->paint([](Renderer& renderer) {
        // The clip is in canvas coordinates and limits even a clear. On screen the box is moved by
        // 250.
        renderer.clipped({10, 20, 30, 5}, [&] { renderer.clear(kGreen); });
    });
    EXPECT_THAT(litArea(host.shot()), IsBox(260, 270, 30, 5));
}

TEST_F(RendererTest, AMaskActsWithItsTransparentMarginsToo) {
    RenderTexture maskedAfter(100, 100);
    stamp(maskedAfter, "quarters.png");
    // This blend multiplies the canvas by the alpha of the picture. The clear margins have to be
    // drawn too, or the quarters would survive around the dot.
    stamp(maskedAfter, "dot.png", {BlendFactor::Zero, BlendFactor::SrcAlpha});
    EXPECT_THAT(pixelAt(maskedAfter.image(), {20, 70}), LooksLike(kBlue));
    EXPECT_EQ(std::ranges::count(maskedAfter.image().pixels, kClear), 100 * 100 - 20 * 30);

    RenderTexture maskedBefore(100, 100);
    stamp(maskedBefore, "quarters.png");
    // Here the margins must overwrite the first quarters with clear pixels. If they were skipped,
    // the last stamp would find alpha there and the two results would differ.
    stamp(maskedBefore, "dot.png", kReplace);
    stamp(maskedBefore, "quarters.png", {BlendFactor::DstAlpha, BlendFactor::Zero});
    EXPECT_TRUE(maskedBefore.image() == maskedAfter.image());
}

TEST_F(RendererTest, AnEraserTakesAwayOnlyWhatItCovers) {
    RenderTexture canvas(100, 100);
    stamp(canvas, "quarters.png");
    // Where the picture's alpha is 0 the canvas is multiplied by one, so only the 600 ink pixels
    // are erased.
    stamp(canvas, "dot.png", {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    EXPECT_THAT(pixelAt(canvas.image(), {20, 70}), LooksLike(kClear));
    EXPECT_EQ(std::ranges::count(canvas.image().pixels, kClear), 20 * 30);
}

TEST_F(RendererTest, TheColourMaskSparesColourAndEndsWithItsDrawing) {
    RenderTexture canvas(100, 100);
    canvas.paint([](Renderer& renderer) {
        renderer.clear({100, 0, 0, 100});
        // White is filled in, but only its alpha arrives: the left half becomes opaque and keeps
        // its red of 100. The green fill after it writes colour again.
        renderer.alphaOnly([&] { renderer.fill({0, 0, 50, 100}, {}, kWhite); });
        renderer.fill({90, 0, 10, 100}, {}, kGreen);
    });
    EXPECT_THAT(pixelAt(canvas.image(), {10, 50}), LooksLike(Pixel{100, 0, 0, 255}));
    EXPECT_THAT(pixelAt(canvas.image(), {70, 50}), LooksLike(Pixel{100, 0, 0, 100}));
    EXPECT_THAT(pixelAt(canvas.image(), {95, 50}), LooksLike(kGreen));
}

TEST_F(RendererTest, EverythingComesBackAfterALostContext) {
    show("dot.png");
    scene().add<Label>(0, "Hello", "Arial", 60, Vec2{600, 600});
    const auto canvas = scene().add<RenderTexture>(0, 100, 100);
    canvas->setPosition({300, 300});
    // This content exists in no file, so it has to be carried over the loss in some other way than
    // the pictures.
    stamp(*canvas, "quarters.png");
    int announcements = 0;
    host.runtime().notifications().observe(kComeToForeground, [&] { ++announcements; });

    const Image before = host.shot();
    host.loseContext();
    EXPECT_TRUE(host.shot() == before);

    host.loseContext();
    // Painting is the first use of the canvas after the second loss, and must add to the old
    // content, not start from an empty one.
    stamp(*canvas, "dot.png");
    EXPECT_THAT(pixelAt(canvas->image(), {20, 70}), LooksLike(kWhite));
    EXPECT_THAT(pixelAt(canvas->image(), {20, 20}), LooksLike(kRed));
    EXPECT_EQ(announcements, 2);
}

TEST_F(RendererTest, APictureThatShrankOnDiskDoesNoHarmAfterALostContext) {
    show("quarters.png");
    host.draw();
    writePicture("quarters.png", 3, 3);
    host.loseContext();
    // (75, 75) was white before. A red of 0 means that neither the old pixels nor the small new
    // picture stretched to size is drawn there.
    EXPECT_EQ(pixelAt(host.shot(), {75, 75}).r, 0);
}

}  // namespace
}  // namespace lullamoor
