/*
 * Brings the scenery towards a runner who stays in place, one step for each jump. Every advance
 * moves the lines and trees, enlarges most of them, and switches background and railing to the
 * next of three frames. The frame number also tells the caller where in a round of three the next
 * jump falls. The finish line travels with the rest, and its box is what the race tests against.
 * Clouds and swaying trees run on endless actions of their own.
 */
#include "Classes/play/JumpingCourse.h"

#include "Classes/kit/ImageChange.h"

namespace lullamoor {
namespace {

constexpr int kFrameCount = 3;
constexpr float kHalfJump = 0.5f;
constexpr float kGrowthPerJump = 1.2f;
constexpr float kHorizonScale = 0.2f;

constexpr float kWest = -234;
constexpr float kEast = 1234;

// One crossing, repeated for ever. The first row drifts for 20 seconds and rests for 5, then jumps
// back to its starting edge.
struct Cloud {
    float waitBefore;
    float fromX, toX, y;
    float seconds;
    float waitAfter;
};

constexpr Cloud kClouds[]{
    {0, kWest, kEast, 713, 20, 5}, {5, kWest, kEast, 753, 25, 4}, {3, kWest, kEast, 653, 23, 2},
    {0, kEast, kWest, 713, 20, 3}, {0, kEast, kWest, 753, 25, 4}, {0, kEast, kWest, 653, 23, 2},
};

constexpr Vec2 kFoot{0.5f, 0};
constexpr Vec2 kMiddle{0.5f, 0.5f};

struct Tree {
    const char* picture;
    Vec2 position;
    float scale;
    Vec2 anchor;
    float swayDegrees;
    Vec2 movePerJump;
    float largestScale;  ///< From this size on, a jump sends it back to the horizon.
    Vec2 horizon;
};

constexpr Tree kTrees[]{
    {"phase9_Tree1.png", {703, 562}, 0.2f, kFoot, 3, {55, -55}, 1.2f, {703, 582}},
    {"phase9_Tree1.png", {387, 598}, 0.2f, kMiddle, 5, {-55, -30}, 1.2f, {387, 598}},
    {"phase9_Tree2.png", {248, 410}, 0.5f, kFoot, 5, {-50, -50}, 1.7f, {387, 578}},
    {"phase9_Tree2.png", {842, 420}, 0.5f, kFoot, 3, {55, -50}, 1.4f, {703, 590}},
    {"phase9_Tree1.png", {59, 171}, 0.7f, kFoot, 3, {-55, -50}, 1.4f, {387, 578}},
    {"phase9_Tree1.png", {1020, 359}, 0.7f, kMiddle, 3, {55, -50}, 1.4f, {703, 622}},
};

// Takes one second in all, so approaches started a second apart do not overlap. Growth multiplies
// the scale the node has at that time.
Action approach(Vec2 offset, float growth) {
    return sequence(delay(kHalfJump), together(moveBy(kHalfJump, offset), scaleBy(kHalfJump, growth)));
}

}  // namespace

JumpingCourse::JumpingCourse() {
    addSky();
    background = add<Sprite>(1, "phase9_Background_1.png", kFrameCentre);
    add<ParticleEmitter>(1, "cover_feathers.plist", kFrameCentre);
    startLine = addLine(1, {546, 120}, {1.3f, 1});
    finishLine = addLine(1, {550, 601}, {0.3f, 0.3f});
    farLine = addLine(-41, {546, 811}, {1, 0.5f});
    railing = add<Sprite>(1, "phase9_Railing1.png", Vec2{513, 309});
    addTrees();
}

void JumpingCourse::addSky() {
    add<Sprite>(0, "phase9_sky.png", Vec2{512, 629});
    for (const Cloud& cloud : kClouds) {
        add<Sprite>(0, "Jump_View_Cloud.png", Vec2{kWest, 713})
            ->run(forever(sequence(delay(cloud.waitBefore), moveTo(0, {cloud.fromX, cloud.y}),
                                   moveTo(cloud.seconds, {cloud.toX, cloud.y}), delay(cloud.waitAfter))));
    }
    add<Sprite>(0, "phase9_Back_Tree.png", Vec2{835, 550});
    add<Sprite>(0, "phase9_Back_Tree.png", Vec2{209, 581})->setFlipX(true);
}

void JumpingCourse::addTrees() {
    for (const Tree& row : kTrees) {
        Sprite& tree = *trees.emplace_back(add<Sprite>(3, row.picture, row.position));
        tree.setScale(row.scale);
        tree.setAnchor(row.anchor);
        // Swaying changes only the rotation, so it runs beside the approach actions. Stopping all
        // actions on a tree would end it for good.
        tree.run(forever(sequence(rotateTo(10, row.swayDegrees), rotateTo(10, -row.swayDegrees))));
    }
}

Ptr<Sprite> JumpingCourse::addLine(int z, Vec2 position, Vec2 scale) {
    auto line = add<Sprite>(z, "phase9_line.png", position);
    line->setScale(scale);
    return line;
}

void JumpingCourse::advance() {
    after(0, &JumpingCourse::moveBG);
    advanceLines();
    advanceTrees();
}

void JumpingCourse::halt() {
    finishLine->stopAllActions();
    // A frame change requested by the latest advance may still be waiting.
    cancel(&JumpingCourse::moveBG);
}

bool JumpingCourse::endsARound() const {
    return backgroundStep == kFrameCount;
}

bool JumpingCourse::finishLineMeets(const Node& proxy) const {
    return finishLine->boundingBox().intersects(proxy.boundingBox());
}

void JumpingCourse::advanceLines() {
    startLine->run(approach({0, -130}, kGrowthPerJump));
    farLine->run(approach({0, -60}, 1));
    // Growth ends once the scale has passed 1.2. From 0.3, thirteen jumps give about 1.16 and the
    // fourteenth about 1.29, and after that the line only moves down.
    finishLine->run(approach({0, -30}, finishLine->scale().x <= 1.2f ? 1.11f : 1));
}

void JumpingCourse::advanceTrees() {
    for (std::size_t i = 0; i < trees.size(); ++i) {
        Sprite& tree = *trees[i];
        // Trees and table rows share an index because addTrees follows the table's order. The
        // first tree grows from 0.2 to about 1.24 in ten jumps, so the eleventh puts it back on
        // the horizon before moving it.
        if (tree.scale().x >= kTrees[i].largestScale) {
            tree.setScale(kHorizonScale);
            tree.setPosition(kTrees[i].horizon);
        }
        tree.run(approach(kTrees[i].movePerJump, kGrowthPerJump));
    }
}

void JumpingCourse::moveBG() {
    // Tested before the step changes, so it holds on the third jump. Two jumps have by then taken
    // the line from y 120 down to -140.
    if (endsARound()) startLine->setVisible(false);
    // Runs 1, 2, 3 and back to 1, matching the numbers in the picture names.
    backgroundStep = backgroundStep % kFrameCount + 1;
    background->run(ImageChange(formatted("phase9_Background_%d.png", backgroundStep), kHalfJump));
    railing->run(ImageChange(formatted("phase9_Railing%d.png", backgroundStep), kHalfJump));
}

}  // namespace lullamoor
