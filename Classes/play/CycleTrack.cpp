/*
 * Lays nine road segments end to end and notes, in the layer's own space, where the puddles and
 * the finish line are. The constructor creates the pictures and these points together; the two
 * questions then read the points alone.
 */
#include "Classes/play/CycleTrack.h"

#include <algorithm>
#include <span>

namespace lullamoor {
namespace {

constexpr int kSegmentCount = 9;
constexpr int kFinishSegment = 8;  // One more follows it, so that the road never ends in view.
constexpr float kSegmentWidth = 2048;
constexpr int kZ = 2;

constexpr Vec2 kUpperTrees[]{{100, 550}, {757, 550}, {1600, 550}, {1800, 550}};
constexpr Vec2 kLowerTrees[]{{100, 51}, {817, 51}, {1400, 51}, {1800, 51}};
constexpr Vec2 kPuddles[]{{700, 214}, {1100, 292}, {1600, 382}, {2000, 214}};

struct Gate {
    const char* linePicture;
    Vec2 line, flag;
};

constexpr Gate kStart{"Phase4_lineStart.png", {252, 302}, {376, 488}};
constexpr Gate kFinish{"Phase4_lineFinish.png", {1648, 302}, {1672, 488}};

void addStrip(Node& roadSegment, const char* picture, float y) {
    roadSegment.add<Sprite>(kZ, picture, Vec2{0, y})->setAnchor({0, 0.5f});
}

void addTrees(Node& roadSegment, std::span<const Vec2> places) {
    for (const Vec2 place : places) {
        roadSegment.add<Sprite>(kZ, "Phase4_tree.png", place)
            ->run(forever(sequence(rotateTo(3, -5), rotateTo(3, 5))));
    }
}

void addGate(Node& roadSegment, const Gate& gate) {
    roadSegment.add<Sprite>(kZ, "Phase4_Flag.png", gate.flag);
    roadSegment.add<Sprite>(kZ, gate.linePicture, gate.line);
}

}  // namespace

CycleTrack::CycleTrack() {
    // From the far end, since each segment's last puddle spills over onto the next one's road.
    for (int slot = kSegmentCount; slot >= 1; --slot) {
        createBackground({static_cast<float>(slot - 1) * kSegmentWidth, 0}, slot == 1,
                         slot == kFinishSegment);
    }
}

void CycleTrack::createBackground(Vec2 segmentPosition, bool withStart, bool withFinish) {
    Layer& roadSegment = *add<Layer>(kZ);
    roadSegment.setPosition(segmentPosition);

    // The pieces share one z, so the order of these calls decides what covers what: the upper
    // trees come over the road but under the upper railing, and the lower trees come last.
    addStrip(roadSegment, "Phase4_Road.png", 301);
    addTrees(roadSegment, kUpperTrees);
    for (const Vec2 puddle : kPuddles) {
        roadSegment.add<Sprite>(kZ, "Phase4_Mud.png", puddle);
        // Segment 2 starts at 2048, so its first puddle is noted at {2748, 214}.
        mudPuddles.push_back(segmentPosition + puddle);
    }
    addStrip(roadSegment, "Phase4_Upper-relling.png", 499);
    if (withStart) addGate(roadSegment, kStart);
    if (withFinish) {
        addGate(roadSegment, kFinish);
        finishLine = segmentPosition + kFinish.line;
    }
    addStrip(roadSegment, "Phase4_Down_relling.png", 109);
    addTrees(roadSegment, kLowerTrees);
}

// Tests the puddles' points, not the extent of their pictures.
bool CycleTrack::hasMudIn(const Rect& box) const {
    return std::ranges::any_of(mudPuddles, [&](Vec2 puddle) { return box.contains(puddle); });
}

bool CycleTrack::isPastFinish(Vec2 bicycle) const {
    // The finish line's x is 7 * 2048 + 1648 = 15984, so this strip runs from 16214 to 16265. The
    // bicycle's box reaches 100 to either side, so the answer is yes from about 16114 to 16365 and
    // no again beyond; a single step must not leap over that stretch.
    const Rect beyondLine{finishLine.x + 230, finishLine.y - 159, 51, 318};
    return beyondLine.intersects({bicycle.x - 100, bicycle.y, 200, 200});
}

}  // namespace lullamoor
