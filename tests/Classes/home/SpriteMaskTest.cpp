/*
 * Checks a masked node by reading single pixels from rendered frames. The pictures are written
 * first, then the object and the hole go into one node in front of a blue layer, so blue marks
 * each spot where nothing of the object is drawn.
 */
#include "Classes/home/SpriteMask.h"

#include "tests/support/EngineTest.h"

namespace lullamoor {
namespace {

using SpriteMaskTest = EngineTest;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

TEST_F(SpriteMaskTest, TheSnapshotHasAHoleAndChangesOnlyWhenTakenAgain) {
    writePicture("object.png", 100, 100, kRed);
    writePicture("hole.png", 20, 20);
    const auto object = std::make_shared<Sprite>("object.png", Vec2{200, 600});
    const auto node =
        SpriteMask::createMaskForObject(object, std::make_shared<Sprite>("hole.png", Vec2{220, 620}));
    scene().add<ColorLayer>(0, Color{0, 0, 255}, 255);
    scene().addChild(node);

    node->mask();
    // The object moves without a new mask() call, so the frame must still show it around x 200,
    // with the blue layer visible through the hole at (220, 620).
    object->setX(500);
    EXPECT_EQ(pixelAt(host.shot(), {180, 580}), kRed);
    EXPECT_EQ(pixelAt(host.shot(), {220, 620}), kBlue);

    // Only this second call picks up x 500.
    node->mask();
    EXPECT_EQ(pixelAt(host.shot(), {180, 580}), kBlue);
    EXPECT_EQ(pixelAt(host.shot(), {500, 600}), kRed);
}

TEST_F(SpriteMaskTest, MissingPartsAreReportedAndSkipped) {
    SpriteMask::createMaskForObject(nullptr, nullptr)->mask();
    EXPECT_THAT(host.events("log"), testing::IsSupersetOf({"Assert failed: Invalid sprite for object",
                                                           "Assert failed: Invalid sprite for mask"}));
}

}  // namespace
}  // namespace lullamoor
