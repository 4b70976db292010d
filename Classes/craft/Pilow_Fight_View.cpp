/*
 * Leads the child through making a pillow, one drag-and-drop step after another. `craftPhase`
 * decides who gets a touch that begins, and `dragMode` names the tool that follows the finger. A
 * handler that completes an action sets `dragMode` back to None, so the rest of that drag moves
 * nothing. Counters tell when a step is done, and its end brings in the tools of the next: what
 * can be picked up follows from which tools are visible, at rest and under the finger. Cutting,
 * pinning and sewing share `cornerRings`, whose rings are placed afresh for each of them.
 */
#include "Classes/craft/Pilow_Fight_View.h"

#include <utility>

#include "Classes/craft/PillowFabric.h"
#include "Classes/craft/fight_view.h"
#include "Classes/kit/MyEffect.h"

namespace lullamoor {

// One straight cut, begun by bringing the scissors to its ring. `ring` and `piece` both count from
// 1, but they are separate numbers: the cut at ring 2 frees piece 4.
struct Pilow_Fight_View::Snip {
    int ring;
    Vec2 ringPoint;
    bool pointsDown;
    float angle;
    Vec2 from, to;
    Vec2 sparksFrom;
    int piece;
    float fallX;
    float ironWait;  ///< When this cut is the last.
};

// One sewn edge, begun by bringing the needle to its ring. `line` counts from 1 and picks the
// progress bar that draws the thread, so ring 2 fills bar 1.
struct Pilow_Fight_View::Seam {
    int ring;
    Vec2 ringPoint;
    float needleAngle;
    Vec2 from, to;
    int line;
    const char* logLine;
};

// A voice line and the seconds to wait before it, with an optional second line to follow.
struct Pilow_Fight_View::Prompt {
    float wait;
    Clip clip;
    std::optional<Clip> afterASecond = std::nullopt;
};

namespace {

using Snip = Pilow_Fight_View::Snip;
using Seam = Pilow_Fight_View::Seam;
using Prompt = Pilow_Fight_View::Prompt;

constexpr Prompt kChooseFabric{0.5f, {"choose a fabric .mp3", 1.28f}};
constexpr Prompt kCutFabric{1.2f, {"cut the fabric .mp3", 1.12f}};
constexpr Prompt kIronIt{2.5f, {"iron it well .mp3", 1.25f}};
constexpr Prompt kAttachPins{1.5f, {"attach pins to the pillow cover .mp3", 2.24f}};
constexpr Prompt kStitch{1.2f, {"stitch the pillow .mp3", 1.25f}};
constexpr Prompt kPutCotton{1.2f, {"put some cotton .mp3", 1.41f}};
constexpr Prompt kStitchAgain{1.2f, {"stitch it again .mp3", 1.56f}};
constexpr Prompt kDraw{
    2.5f, {"draw on your pillow .mp3", 1.62f}, Clip{"choose your favorite color .mp3", 1.72f}};

constexpr std::array kPraise{Clip{"let's have fun .mp3", 1.43f}, Clip{"let's make the pillow.mp3", 1.9f},
                             Clip{"woo pillow is ready .mp3", 1.25f}};
constexpr Clip kPillowReady{"woo pillow is ready .mp3", 1.82f};
constexpr Clip kPopUp{"open popUp window.mp3", 1.3f};
constexpr const char* kTapSound = "tap button.mp3";

/// Where the tools wait for their turn, beyond the right edge.
constexpr Vec2 kWings{1500, 384};
constexpr Vec2 kNarrowed{0.86f, 1};
constexpr std::array kSwatchPoints{Vec2{346, 330}, Vec2{509, 330}, Vec2{674, 330}};

// A tool that meets two rings at once takes the one listed first.
constexpr float kCutTime = 2;
// The cuts may be made in any order. As an example, ring 2 sends the scissors along y 585 from x
// 828 to 198, with the sparks starting 20 ahead at 808.
constexpr std::array kCuts{
    Snip{1, {250, 591}, true, 0, {230, 596}, {230, 167}, {230, 560}, 1, 530, 3},
    Snip{2, {780, 590}, false, -90, {828, 585}, {198, 585}, {808, 585}, 4, 512, 5},
    Snip{4, {250, 178}, false, 90, {196, 178}, {828, 178}, {216, 178}, 2, 584, 3},
    Snip{3, {780, 174}, false, 0, {780, 172}, {780, 597}, {780, 192}, 3, 530, 3},
};

constexpr Vec2 kIronRest{530, 384};
constexpr float kIronLeftLimit = 340;
// Counted in move events that find the iron over the cloth, not in distance. The pictures change
// at 50, 80 and 110, and 150 ends the ironing.
constexpr int kStrokesToFlatten = 150;
struct Creases {
    int strokes;
    const char* picture;
};
constexpr std::array kFewerCreases{Creases{50, "Pilow_Fight_Crush2.png"},
                                   Creases{80, "Pilow_Fight_Crush3.png"},
                                   Creases{110, "Pilow_Fight_Crush4.png"}};

constexpr std::array kPinRests{Vec2{70, 390}, Vec2{70, 270}, Vec2{70, 350}, Vec2{70, 310}};
constexpr int kPinCount = kPinRests.size();
struct PinnedCorner {
    Vec2 ringPoint;
    Vec2 markPoint;
    bool flipX, flipY;
};
// The place in this table gives the ring: `finishIroning` numbers the corners from 1 as it walks
// them, and `dragPin` finds the mark at ring - 1.
constexpr std::array kPinnedCorners{
    PinnedCorner{{250, 591}, {250, 591}, true, false},
    PinnedCorner{{780, 590}, {780, 590}, false, false},
    PinnedCorner{{780, 178}, {780, 174}, false, true},
    PinnedCorner{{250, 174}, {250, 178}, true, true},
};

constexpr float kSewTime = 2;
// Three edges, sewn in any order. The fourth stays open for the cotton and is closed by
// `kLastSeam`.
constexpr std::array kFirstSeams{
    Seam{2, {780, 590}, 60, {835, 580}, {190, 580}, 1, "round_indication[2]"},
    Seam{1, {250, 591}, -10, {250, 592}, {250, 172}, 2, "round_indication[1]"},
    Seam{3, {250, 174}, -60, {202, 185}, {827, 185}, 3, "round_indication[3]"},
};
constexpr Seam kLastSeam{4, {780, 178}, 60, {765, 167}, {765, 595}, 4, "round_indication[1]"};
struct SewingLine {
    Vec2 point, midpoint, changeRate;
};
// Each midpoint lies on the side where the needle starts, so the thread grows along with it. Bar 1
// has x 1 and fills from the right, as its seam runs from x 835 to 190; bar 3 has x 0 and fills
// from the left, from 202 to 827.
constexpr std::array kSewingLines{
    SewingLine{{506, 383}, {1, 0}, {1, 0}},
    SewingLine{{505, 382}, {0, 1}, {0, 1}},
    SewingLine{{507, 383}, {0, 1}, {1, 0}},
    SewingLine{{508, 384}, {1, 0}, {0, 1}},
};

constexpr std::array kCottonRests{Vec2{833, 642}, Vec2{875, 570}, Vec2{937, 509}, Vec2{808, 586},
                                  Vec2{851, 496}};
constexpr int kCottonCount = kCottonRests.size();
constexpr Vec2 kOpening{731, 470};

/// How the drawing lies on the pillow of each fabric.
struct Print {
    // The divisor sets the height at which the drawing is centred. On a pillow 440 high, 2.2 gives
    // 200, a little under the middle at 220, while 1.9 gives about 232, a little over it.
    float scale, angle, heightDivisor;
};
constexpr std::array kPrints{Print{0.68f, 0, 2.2f}, Print{0.68f, 0, 2.2f}, Print{0.5f, -30, 1.9f}};

/// A tool cannot be taken while it is moving, or before it has been shown.
bool canTake(const Node& tool, Vec2 point) {
    return tool.isVisible() && tool.runningActionCount() == 0 && tool.boundingBox().contains(point);
}

// Where boxes overlap, the lowest index wins. The result is empty if nothing can be taken.
std::optional<int> firstToTake(const std::vector<Ptr<Sprite>>& tools, Vec2 point) {
    for (int i = 0; i < std::ssize(tools); ++i) {
        if (canTake(*tools[i], point)) return i;
    }
    return std::nullopt;
}

void park(Node& node) {
    node.setPosition(offStagePoint);
}

// The same as `park`, but as an action, so that a sequence can end with it.
Action parking() {
    return moveTo(0, offStagePoint);
}

}  // namespace

// Builds the tools of the later steps in advance and keeps them out of play: the iron, the needle
// and the cotton wait in the wings, the pins are invisible, and the offcuts have scale 0 until the
// fabric is known.
Pilow_Fight_View::Pilow_Fight_View() : LevelFrame({"LM_Pilow Fight View"}) {
    addBackground("Pilow_Fight_Background.png");
    addFabricBoard();
    addCutting();
    addIroning();
    addPins();
    addSewing();
    addOffcutsAndCotton();
    painter = add<PillowPainter>(500);
    nextButton = add<Sprite>(0, "character_selection_back.png", Vec2{822, 716});
    nextButton->setScale(0);

    play(kPopUp);
    sound_APPRECIATION(kChooseFabric);
    after(0.5f, &Pilow_Fight_View::appration_sound);
}

void Pilow_Fight_View::addFabricBoard() {
    fabricLayer = add<Layer>(10);
    fabricLayer->setScale(0);
    fabricLayer->run(scaleTo(0.5f, 1));
    fabricLayer->add<Sprite>(0, "Pilow_Fight_FabricBoard.png", kFrameCentre)->setScale(kNarrowed);
    for (int number = 1; const Vec2 point : kSwatchPoints) {
        fabricSwatches.push_back(
            fabricLayer->add<Sprite>(0, formatted("Pilow_Fight_Fabric(%d).png", number++), point));
        fabricSwatches.back()->setScale(kNarrowed);
    }
}

void Pilow_Fight_View::addCutting() {
    // Stands in for the choice until `chooseFabric` sets the picture of the real one.
    cloth = add<Sprite>(0, kPillowFabrics[0].cloth, kFrameCentre);
    cutGuide = add<Sprite>(5, "Pilow_Fight_Cut_Pillow1-2.png", kFrameCentre);
    cutGuide->setScale(kNarrowed);
    cornerRings = add<CornerRings>(5);
    for (const Snip& cut : kCuts) cornerRings->place(cut.ring, cut.ringPoint);
    // Not one of the numbered corner rings: it marks the opening for the cotton and pulses while a
    // ball is held.
    stuffRing = add<Sprite>(5, CornerRings::kPicture, kOpening);
    stuffRing->setScale(0);
    scissors = add<Sprite>(5, "Pilow_Fight_scissors2.png", kWings);
    sparkTrail = add<ParticleEmitter>(5, "eating1.plist", offStagePoint);
}

void Pilow_Fight_View::addIroning() {
    creasedCloth = add<Sprite>(0, "Pilow_Fight_Crush1.png", kFrameCentre);
    creasedCloth->setScale({0.79f, 0.9f});
    creasedCloth->setVisible(false);
    iron = add<Sprite>(0, "Pilow_Fight_Iron.png", kWings);
    // The position is a fifth of the way in from the left edge, so most of the iron lies to the
    // right of the finger.
    iron->setAnchor({0.2f, 0.5f});
}

void Pilow_Fight_View::addPins() {
    pinStand = add<Sprite>(0, "Pilow_Fight_Stand.png", Vec2{60, 384});
    pinStand->setVisible(false);
    for (int number = 1; const Vec2 rest : kPinRests) {
        const auto& pin =
            pins.emplace_back(add<Sprite>(2, formatted("Pilow_Fight_Pin%d.png", number++), rest));
        // The anchor lies one and a half heights below the picture, so a pin is drawn above its
        // position: one that is 40 high begins 60 over it.
        pin->setAnchor({0.5f, -1.5f});
        pin->setVisible(false);
    }
    for (int number = 1; const PinnedCorner& corner : kPinnedCorners) {
        const auto& mark = pinMarks.emplace_back(
            add<Sprite>(1, formatted("Pilow_Fight_Pinuse%d.png", number++), corner.markPoint));
        mark->setFlipX(corner.flipX);
        mark->setFlipY(corner.flipY);
        mark->setVisible(false);
    }
}

void Pilow_Fight_View::addSewing() {
    needle = add<Sprite>(0, "Pilow_Fight_Needle.png", Vec2{kWings.x, 383});
    needle->setAnchor({0, 0});
    for (int number = 1; const SewingLine& line : kSewingLines) {
        const auto& bar = sewingLines.emplace_back(
            add<ProgressBar>(0, formatted("Pilow_Fight_Sewingline%d.png", number++), line.point));
        bar->setScale(kNarrowed);
        bar->setMidpoint(line.midpoint);
        bar->setChangeRate(line.changeRate);
    }
}

void Pilow_Fight_View::addOffcutsAndCotton() {
    // Created in this order but stored by number, so that `chooseFabric` can count the pieces from
    // 1 to 4.
    for (const int number : {4, 2, 1, 3}) {
        auto& piece = cornerPieces[number - 1];
        piece = add<Sprite>(0, formatted("Pillow1_cut%d.png", number),
                            number == 4 ? Vec2{512, 385} : Vec2{513, 384});
        piece->setScale(0);
    }
    for (int number = 1; const Vec2 rest : kCottonRests) {
        // Already at its final height, so that `tool_visble` slides the ball in level.
        cottonBalls.push_back(
            add<Sprite>(0, formatted("Pilow_Fight_Cotton%d.png", number++), Vec2{kWings.x, rest.y}));
    }
}

// Touches

void Pilow_Fight_View::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    // Crafting covers everything from the first cut to the last seam; `pickUp` works out which
    // tool is meant.
    switch (craftPhase) {
        case Phase::Choosing: return chooseFabric(point);
        case Phase::Crafting: return pickUp(point);
        case Phase::Painting: return pressPanel(point);
        case Phase::Finished:
            // The button has scale 0 until its entrance begins, and a touch on its place does
            // nothing before that.
            if (nextButton->scale().x > 0 && nextButton->boundingBox().contains(point)) goToFight();
    }
}

void Pilow_Fight_View::touchesMoved(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    // No tool is held in this phase: `sew` lets go of the needle before `openPainting` changes the
    // phase.
    if (craftPhase == Phase::Painting) painter->paint(touches.front(), point);
    switch (dragMode) {
        case Tool::None: return;
        case Tool::Scissors: return dragScissors(point);
        case Tool::Iron: return dragIron(point);
        case Tool::Pin: return dragPin(point);
        case Tool::Needle: return dragNeedle(point);
        case Tool::Cotton: return dragCotton(point);
    }
}

void Pilow_Fight_View::touchesEnded(const Touches& touches) {
    putBack();
    logTouchPoint(touchPoint(touches));
}

void Pilow_Fight_View::pickUp(Vec2 point) {
    // A second finger must not leave the first one's tool lying about.
    if (dragMode != Tool::None) return;

    // After the last cut the scissors come to rest in the centre for a while before `iron_come`
    // parks them. The count keeps them from being taken in that gap.
    if (cutCount < std::ssize(kCuts) && canTake(*scissors, point)) {
        takeAiming(Tool::Scissors);
    } else if (canTake(*iron, point)) {
        // Ironing aims at no ring, so `takeAiming` and its pulsing are not needed.
        dragMode = Tool::Iron;
    } else if (const auto pin = firstToTake(pins, point)) {
        takeAiming(Tool::Pin, *pin);
        pins[*pin]->setPosition(point);
    } else if (canTake(*needle, point)) {
        takeAiming(Tool::Needle);
    } else if (const auto ball = firstToTake(cottonBalls, point)) {
        takeCotton(*ball, point);
    }
}

// Common start for the tools that are brought to a corner ring. `which` matters for the pins
// alone, where `putBack` and `dragPin` read it from `held`.
void Pilow_Fight_View::takeAiming(Tool tool, int which) {
    audio().playEffect(kTapSound);
    cornerRings->pulse();
    dragMode = tool;
    held = which;
}

void Pilow_Fight_View::putBack() {
    cornerRings->off();
    // A drag that has completed its action finds None here. Lifting the finger therefore does not
    // pull a tool out of the animation that the action started.
    switch (std::exchange(dragMode, Tool::None)) {
        case Tool::None: break;
        case Tool::Scissors:
            scissors->setRotation(0);
            scissors->setPosition(kFrameCentre);
            break;
        case Tool::Iron: iron->setPosition(kIronRest); break;
        case Tool::Pin: pins[held]->setPosition(kPinRests[held]); break;
        case Tool::Needle: needle->setPosition(kFrameCentre); break;
        case Tool::Cotton:
            CornerRings::ringOff(*stuffRing);
            // The ball glides back, and `canTake` refuses it until it has arrived. The other tools
            // jump back and can be taken again at once.
            cottonBalls[held]->run(moveTo(0.5f, kCottonRests[held]));
            break;
    }
}

// The fabric

void Pilow_Fight_View::chooseFabric(Vec2 point) {
    const auto swatch = firstToTake(fabricSwatches, point);
    // `firstToTake` looks at the swatch's own actions only, so the board's growing has to be
    // checked separately.
    if (!swatch || fabricLayer->runningActionCount() > 0) return;

    audio().playEffect(kTapSound);
    fabricSwatches[*swatch]->run(tapBounce());
    sound_APPRECIATION(kCutFabric);
    craftPhase = Phase::Crafting;
    // Counted from 1, and set before `chosenFabric` is called, which reads it.
    pilow_no = *swatch + 1;

    cloth->setPicture(chosenFabric().cloth);
    // The offcuts appear together with the cloth they belong to, as their pictures depend on the
    // fabric too.
    for (int number = 1; const auto& piece : cornerPieces) {
        piece->setPicture(formatted("Pillow%d_cut%d.png", pilow_no, number++));
        piece->setScale(1);
    }
    fabricLayer->run(scaleTo(0.1f, 0));
    scissors->run(sequence(delay(0.8f), moveTo(0.5f, kFrameCentre)));
}

// Cutting

void Pilow_Fight_View::dragScissors(Vec2 point) {
    // The tool rides 50 above the finger, and it is the tool that is held against the rings, not
    // the finger.
    scissors->setPosition(point + Vec2{0, 50});
    for (const Snip& cut : kCuts) {
        if (cornerRings->take(cut.ring, *scissors)) return snip(cut);
    }
}

void Pilow_Fight_View::snip(const Snip& cut) {
    // Let go first: otherwise the next move would drag the scissors off their line.
    dragMode = Tool::None;
    logDebug("indication%d", cut.ring);
    scissorSound->loop({"Scissor cut.mp3", kCutTime});

    scissors->setFlipY(cut.pointsDown);
    scissors->setRotation(cut.angle);
    scissors->setPosition(cut.from);
    scissors->run(repeat(5, animate({"Pilow_Fight_scissors2.png", "Pilow_Fight_scissors1.png"}, 0.2f)));
    // Runs beside the snapping of the blades. The scissors are busy for 2 + 0.5 seconds, and
    // `canTake` refuses them that long.
    scissors->run(sequence(moveTo(kCutTime, cut.to), moveTo(0.5f, kFrameCentre)));
    sparkTrail->setPosition(cut.sparksFrom);
    sparkTrail->run(sequence(moveTo(kCutTime, cut.to), parking()));
    // The offcut drops when the scissors reach the end of the line, and comes to rest far below
    // the frame.
    cornerPieces[cut.piece - 1]->run(sequence(delay(kCutTime), moveTo(1, {cut.fallX, -1500})));

    // The count ends the step, whichever ring came last. That last cut also sets the wait for the
    // iron: 5 seconds after ring 2, 3 after the others.
    if (++cutCount < std::ssize(kCuts)) return;
    after(cut.ironWait, &Pilow_Fight_View::iron_come);
    after(1.9f, &Pilow_Fight_View::sceesiortool_particle);
    play(kSparkle);
    sound_APPRECIATION(kIronIt);
    park(*cutGuide);
}

// Timed by the last cut, to begin after the scissors are back. They are parked here, and the
// creased cloth first shows.
void Pilow_Fight_View::iron_come() {
    creasedCloth->setVisible(true);
    iron->run(moveTo(0.5f, kIronRest));
    park(*scissors);
}

// Ironing

void Pilow_Fight_View::dragIron(Vec2 point) {
    // Left of the limit the iron keeps its last x and still follows the finger up and down.
    if (point.x > kIronLeftLimit) iron->setX(point.x);
    iron->setY(point.y);
    if (!iron->boundingBox().intersects(creasedCloth->boundingBox())) return;

    ironSound->play({"Cloth press.mp3", 0.99f});
    ++ironStrokes;
    for (const Creases& creases : kFewerCreases) {
        // Equality is enough, as the count rises by exactly one per call.
        if (ironStrokes == creases.strokes) creasedCloth->setPicture(creases.picture);
    }
    if (ironStrokes == kStrokesToFlatten) finishIroning();
}

void Pilow_Fight_View::finishIroning() {
    // Without this, lifting the finger would make `putBack` set the iron on its rest again while
    // it is leaving.
    dragMode = Tool::None;
    park(*creasedCloth);
    iron->run(moveTo(1, kWings));
    sound_APPRECIATION(kAttachPins);
    pinStand->setVisible(true);
    for (const auto& pin : pins) pin->setVisible(true);
    for (int ring = 1; const PinnedCorner& corner : kPinnedCorners)
        cornerRings->place(ring++, corner.ringPoint);
    sceesiortool_particle();
}

// Pinning

void Pilow_Fight_View::dragPin(Vec2 point) {
    Sprite& pin = *pins[held];
    pin.setPosition(point + Vec2{0, 60});
    // Any pin fits any free corner. The ring decides which mark appears, and the pin decides its
    // picture.
    for (int ring = 1; ring <= CornerRings::kCount; ++ring) {
        if (!cornerRings->take(ring, pin)) continue;

        dragMode = Tool::None;
        park(pin);
        // The pictures of the pins in use are numbered the other way round.
        pinMarks[ring - 1]->setPicture(formatted("Pilow_Fight_Pinuse%d.png", kPinCount - held));
        // Pin 0 has just been given picture 4 - 0 = 4, and pin 3 picture 1.
        pinMarks[ring - 1]->setVisible(true);
        if (++pinsPlaced == kPinCount) finishPinning();
        return;
    }
}

void Pilow_Fight_View::finishPinning() {
    pinStand->setVisible(false);
    needle->run(moveTo(0.5f, kFrameCentre));
    // Ring 4 is left out, so the last edge cannot be sewn before the pillow is stuffed.
    for (const Seam& seam : kFirstSeams) cornerRings->place(seam.ring, seam.ringPoint);
    sound_APPRECIATION(kStitch);
}

// Sewing

void Pilow_Fight_View::dragNeedle(Vec2 point) {
    needle->setPosition(point - Vec2{45, 300});
    for (const Seam& seam : kFirstSeams) {
        if (!cornerRings->take(seam.ring, *needle)) continue;

        sew(seam);
        // The needle keeps this height for the rest of the scene, above the rings at 5 and under
        // the painting panel at 500.
        if (seam.ring == 1) needle->setZ(50);
        // `sew` has already counted this edge. The wait lets the needle finish its line before the
        // cloth is turned.
        if (edgesSewn == std::ssize(kFirstSeams)) after(kSewTime, &Pilow_Fight_View::tool_visble);
        return;
    }
    // This ring comes back only when the pillow is full.
    if (cornerRings->take(kLastSeam.ring, *needle)) {
        sew(kLastSeam);
        openPainting();
    }
}

void Pilow_Fight_View::sew(const Seam& seam) {
    dragMode = Tool::None;
    ++edgesSewn;
    logDebug("%s", seam.logLine);
    stitchSound->loop({"stich.mp3", kSewTime});

    needle->setAnchor({1, 0});  // Its point.
    needle->setRotation(seam.needleAngle);
    needle->setPosition(seam.from);
    // After an ordinary seam the needle returns to the centre and turns upright for the next.
    // After the last one it leaves the stage.
    needle->run(sequence(moveTo(kSewTime, seam.to), moveTo(0.5f, kFrameCentre),
                         seam.ring == kLastSeam.ring ? parking() : rotateTo(0, 0)));
    // Takes as long as the needle's way along the edge, so thread and needle keep pace.
    sewingLines[seam.line - 1]->run(progressFromTo(kSewTime, 0, 100));
}

// Runs as the last seam begins, so the phase changes while the needle is still sewing. That does
// no harm to the order of things: the painter ignores touches until its panel is fully shown, and
// the delays here are counted from the start of the seam.
void Pilow_Fight_View::openPainting() {
    craftPhase = Phase::Painting;
    // The seam takes 2 seconds, so the finished thread stays for 0.3 more.
    sewingLines[kLastSeam.line - 1]->run(sequence(delay(2.3f), parking()));
    after(2.5f, &Pilow_Fight_View::sceesiortool_particle);
    sound_APPRECIATION(kDraw);
    run(sequence(delay(4), say(kPopUp)));
    painter->open();
}

// Stuffing

/// Turns the open side of the pillow towards the cotton.
void Pilow_Fight_View::tool_visble() {
    sound_APPRECIATION(kPutCotton);
    for (const auto& mark : pinMarks) park(*mark);
    // The bars are not children of the cloth and would stay behind when it turns. They are not
    // shown again later.
    for (const Seam& seam : kFirstSeams) sewingLines[seam.line - 1]->setVisible(false);
    // The needle still has its return to the centre ahead of it, and that move would bring it back
    // on stage after the parking.
    needle->stopAllActions();
    park(*needle);
    cloth->setRotation(-45);
    cloth->run(moveTo(0.5f, {500, 190}));
    for (int ball = 0; ball < kCottonCount; ++ball) cottonBalls[ball]->run(moveTo(1, kCottonRests[ball]));
}

void Pilow_Fight_View::takeCotton(int ball, Vec2 point) {
    play(kButtonClick);
    dragMode = Tool::Cotton;
    held = ball;
    cottonBalls[ball]->setPosition(point);
    CornerRings::ringPulse(*stuffRing);
}

void Pilow_Fight_View::dragCotton(Vec2 point) {
    Sprite& ball = *cottonBalls[held];
    ball.setPosition(point);
    // Overlapping boxes are enough; the ball need not be centred on the opening.
    if (!ball.boundingBox().intersects(stuffRing->boundingBox())) return;

    dragMode = Tool::None;
    audio().playEffect("cotton put in pillow.mp3");
    park(ball);
    CornerRings::ringOff(*stuffRing);
    if (++cottonCount == kCottonCount) finishStuffing();
}

void Pilow_Fight_View::finishStuffing() {
    cloth->setRotation(0);
    cloth->run(moveTo(0.5f, kFrameCentre));
    // Makes ring 4 available again, which lets `dragNeedle` reach its last seam.
    cornerRings->place(kLastSeam.ring, kLastSeam.ringPoint);
    // `tool_visble` stopped the needle before it could turn upright, so it still has the angle of
    // the third seam.
    needle->setRotation(0);
    needle->run(moveTo(0.5f, kFrameCentre));
    sound_APPRECIATION(kStitchAgain);
}

// The finished pillow

void Pilow_Fight_View::pressPanel(Vec2 point) {
    const auto outcome = painter->press(point);
    if (outcome == PillowPainter::Outcome::StillPainting) return;

    craftPhase = Phase::Finished;
    logDebug("pilowno,%d", pilow_no);
    // Called for both outcomes, because it also puts the panel away. After a discard the capture
    // goes unused and the pillow stays plain.
    const Capture capture = painter->finish();
    cloth->setPicture(chosenFabric().pillow);
    nextButton->run(sequence(delay(1), scaleTo(0.5f, 1)));
    if (outcome == PillowPainter::Outcome::Discarded) return;

    printOnPillow(capture);
    // Runs beside the entrance above, which is over after 1.5 seconds; the first swelling starts
    // at 1 + 0.9 = 1.9.
    nextButton->run(
        sequence(delay(1), forever(sequence(delay(0.9f), scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1)))));
    run(sequence(delay(2.5f), say(kPillowReady)));
}

// The cloth must already show the pillow, since its size places the drawing. The picture is used
// whether or not the file was saved; `saved` decides the logging alone.
void Pilow_Fight_View::printOnPillow(const Capture& capture) {
    if (capture.saved) {
        logDebug("Image Captured Successfully");
        logDebug("%s", capture.path.c_str());
    }
    // `at` throws for a number outside 1 to 3, whereas `chosenFabric` clamps it.
    const Print& print = kPrints.at(pilow_no - 1);
    const Ptr<Sprite>& pillowPicture = capture.picture;
    pillowPicture->setScale(print.scale);
    pillowPicture->setRotation(print.angle);
    pillowPicture->setPosition(cloth->contentSize() / Vec2{2, print.heightDivisor});
    // As a child of the cloth the drawing is placed in the cloth's own space and moves with it.
    cloth->addChild(pillowPicture);
}

void Pilow_Fight_View::goToFight() {
    play(kButtonClick);
    nextButton->run(tapBounce());
    director().turnPageTo(fight_view::scene(), 0.1f);
    // Stops a second tap from starting another page turn.
    setTouchEnabled(false);
}

// Voice and feathers

void Pilow_Fight_View::sound_APPRECIATION(const Prompt& voiceStep) {
    // A prompt that the gate does not admit is dropped here, not put off.
    if (!voiceReady->admit()) return;
    const Action first = sequence(delay(voiceStep.wait), say(voiceStep.clip));
    run(voiceStep.afterASecond ? sequence(first, delay(1), say(*voiceStep.afterASecond)) : first);
}

void Pilow_Fight_View::appration_sound() {
    praiseSometimes(kPraise, 5);
}

/// The cutting, the ironing and the sewing all end in the same feathers.
void Pilow_Fight_View::sceesiortool_particle() {
    addBurst(5, "cover_feathers_pillow_blue.plist", kFrameCentre);
    play(kSparkle);
}

}  // namespace lullamoor
