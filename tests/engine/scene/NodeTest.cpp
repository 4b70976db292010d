/*
 * Pins down the geometry, drawing order and ownership rules of the scene tree. Most tests place
 * tinted copies of one 100 by 40 picture, then compare the computed boxes with worked numbers or
 * look at the colour drawn at a point. The last two change the tree itself, once by destroying a
 * parent and once by removing a node while its parent is entering.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Sprite.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

class NodeTest : public EngineTest {
protected:
    // The picture has to be on disk before a test adds its first card.
    NodeTest() { writePicture("card.png", 100, 40); }

    Ptr<Sprite> addCard(Node& parent, int z, Color color, Vec2 position) {
        const auto card = parent.add<Sprite>(z, "card.png", position);
        card->setColor(color);
        return card;
    }
    Pixel shownAt(Vec2 point) { return pixelAt(host.shot(), point); }
};

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchor) {
    const auto card = addCard(scene(), 0, {}, {300, 200});
    card->setAnchor({0, 0});
    card->setRotation(90);
    card->setScale({2, 1});
    // Turned by 90 degrees, the card's x axis points down and its y axis to the right. Its doubled
    // length of 200 reaches from y 200 to 0, and its height of 40 spans x 300 to 340.
    EXPECT_THAT(card->boundingBox(), IsBox(300, 0, 40, 200));
    EXPECT_THAT(litArea(host.shot()), IsBox(300, 0, 40, 200));
    // The point lies 100 below the anchor, which the scale halves to 50, and 10 to its right.
    EXPECT_THAT(card->toLocal({310, 100}), IsAt(50, 10));
}

TEST_F(NodeTest, ABoundingBoxIsInTheParentsSpaceEdgesIncludedVisibleOrNot) {
    const auto parent = addCard(scene(), 0, {}, {500, 500});
    parent->setScale(3);
    const auto card = addCard(*parent, 0, {}, {10, 10});
    card->setScale({-1, 1});
    card->setVisible(false);
    // The parent's scale of 3 does not count. Centred on (10, 10), the card spans -40 to 60 and
    // -10 to 30, and mirroring must not make the width negative.
    EXPECT_THAT(card->boundingBox(), IsBox(-40, -10, 100, 40));
    EXPECT_TRUE(card->boundingBox().contains({60, 30}));
    EXPECT_TRUE(card->boundingBox().intersects({60, 30, 5, 5}));
    EXPECT_FALSE(card->boundingBox().contains({60.01f, 30}));
}

TEST_F(NodeTest, ScaleZeroAndFarPositionsAreEverydayValues) {
    const auto card = addCard(scene(), 0, {}, {5e6f, 5e6f});
    card->setRotation(30);
    card->setScale(0);
    EXPECT_THAT(card->boundingBox(), IsBox(5e6f, 5e6f, 0, 0));
    // A scale of zero has no inverse, yet the result must be finite and lie outside the card, so
    // that a flat node is never hit.
    const Vec2 local = card->toLocal({5e6f, 5e6f});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    EXPECT_FALSE(Rect::of(card->contentSize()).contains(local));
}

TEST_F(NodeTest, DrawsByZThenByInsertionAndNegativeZBehindTheParent) {
    const auto red = addCard(scene(), 1, {255, 0, 0}, {200, 200});
    const auto green = addCard(scene(), 1, {0, 255, 0}, {200, 200});
    addCard(scene(), 0, {}, {200, 200});
    EXPECT_THAT(shownAt({200, 200}), LooksLike(kGreen));
    // Setting the same z again is not a no-op: it moves red behind green in the order of
    // insertion, so red is drawn last.
    red->setZ(1);
    EXPECT_THAT(shownAt({200, 200}), LooksLike(kRed));

    // A child's position counts from its parent's lower left corner, so (50, 20) is the middle of
    // the red card.
    const auto blue = addCard(*red, -1, {0, 0, 255}, {50, 20});
    EXPECT_THAT(shownAt({200, 200}), LooksLike(kRed));
    blue->setZ(0);
    EXPECT_THAT(shownAt({200, 200}), LooksLike(kBlue));
}

TEST_F(NodeTest, OpacityAndTintStayWithASpriteButHidingTakesItsChildren) {
    const auto parent = addCard(scene(), 0, {255, 0, 0}, {200, 200});
    parent->setOpacity(0);
    addCard(*parent, 0, {}, {50, 20});
    EXPECT_THAT(shownAt({200, 200}), LooksLike(kWhite));
    parent->setVisible(false);
    EXPECT_THAT(shownAt({200, 200}), LooksLike(kBlack));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
    const auto layer = scene().add<Layer>(0);
    layer->setPosition({10, 20});
    EXPECT_THAT(layer->boundingBox(), IsBox(10, 20, 1024, 768));
    layer->setScale(0.5f);
    // Halving about the middle moves the corner by a quarter of the size: 10 + 256 and 20 + 192.
    // With the anchor at the upper left, x stays 10 and y becomes 20 + 384.
    EXPECT_THAT(layer->boundingBox(), IsBox(266, 212, 512, 384));
    layer->setAnchor({0, 1});
    EXPECT_THAT(layer->boundingBox(), IsBox(10, 404, 512, 384));
}

TEST_F(NodeTest, AChildCannotHaveTwoParentsAndOutlivesItsOwnSafely) {
    auto parent = std::make_shared<Node>();
    const auto child = parent->add<Node>(0);
    // The child already has a parent, so the scene must leave it where it is.
    scene().addChild(child);
    EXPECT_THAT(scene().children(), IsEmpty());
    // This was the sole owner of the parent. The child lives on through the test's pointer and
    // must not keep a dangling link.
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
    child->removeFromParent();
}

TEST_F(NodeTest, OneRemovedWhileItsParentIsEnteringNeverStartsRunning) {
    struct Bully : Node {
        // Runs while the group is still bringing in its children, so the list changes during that
        // walk. The victim was added later and is next in line.
        void onEnter() override { parent()->removeChildByTag(7); }
    };
    const auto group = std::make_shared<Node>();
    group->add<Bully>(0);
    const auto victim = group->add<Layer>(0);
    victim->setTag(7);
    scene().addChild(group);
    EXPECT_FALSE(victim->isRunning());
}

}  // namespace
}  // namespace lullamoor
