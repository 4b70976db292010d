/*
 * Runs a cleaning game: eleven pieces of trash go into a bag, the bag goes into a bin, the lid is
 * shut and nine dust spots are mopped away before the face paint scene opens. cleanupStep decides
 * what a touch may pick up, while heldTrash, bagHeld and mopHeld say what follows the finger.
 * touchesBegan() sets one of these, touchesMoved() drags and tests for arrival, and touchesEnded()
 * puts back what is still held. Finishing one stage starts the next through bringBin(), closeLid()
 * and finish().
 */
#include "Classes/home/Trash_View.h"

#include <algorithm>
#include <utility>

#include "Classes/home/Face_Paint_View.h"
#include "Classes/kit/MyEffect.h"

namespace lullamoor {
namespace {

constexpr std::array<Vec2, 11> kTrashHomes{{{790, 597},
                                            {642, 371},
                                            {897, 615},
                                            {556, 514},
                                            {806, 310},
                                            {463, 153},
                                            {607, 651},
                                            {234, 361},
                                            {473, 353},
                                            {970, 377},
                                            {338, 485}}};

constexpr std::array<Vec2, 9> kDustPoints{{{646, 525},
                                           {647, 210},
                                           {324, 189},
                                           {896, 502},
                                           {327, 379},
                                           {471, 590},
                                           {864, 112},
                                           {291, 526},
                                           {174, 230}}};

constexpr Vec2 kBagHome{902, 250};
constexpr Vec2 kBinPoint{680, 250};
constexpr Vec2 kOpenLidPoint{560, 100};
constexpr Rect kBagTarget{893, 260, 20, 20};
constexpr Rect kBinTarget{641, 260, 30, 20};

// What is dragged rides clear of the finger, so that the child can see it.
constexpr Vec2 kTrashFromFinger{0, 60};
constexpr Vec2 kBagFromFinger{0, 70};
constexpr Vec2 kMopFromFinger{0, -110};
// The probe and not the mop's own sprite is tested against the dust. It lies 90 units farther from
// the finger than the mop's position does.
constexpr Vec2 kProbeFromFinger{0, -200};

/// The number of mop moves over a spot at which each thing happens.
enum Hits { kRaisesDust = 10, kFades = 20, kFadesMore = 40, kClean = 60 };

constexpr int kHeldZ = 50;
constexpr const char* kBlueFeathers = "cover_feathers_pillow_blue.plist";
constexpr Clip kPickUp{"put tap.mp3", 0.13f};
constexpr std::array kPraise{Clip{"weldone .mp3", 1.15f}, Clip{"you did a great job .mp3", 1.49f},
                             Clip{"doing good .mp3", 1.22f}};

Action trashPulse() {
    return pulse(0.2f, 1.2f);
}

}  // namespace

Trash_View::Trash_View() : LevelFrame({"Trash View"}) {
    addBackground("face_paint_view_Background-I-pad.png");
    for (int number = 1; const Vec2 point : kDustPoints) {
        spots.push_back({add<Sprite>(0, formatted("Trash_view_Dust_%d.png", number++), point)});
    }

    // Made before the trash because each piece hangs a hidden copy of itself in it, but added to
    // the scene only after the bin and the lid.
    bag = std::make_shared<Sprite>("Trash_view_Dustbin_Bag.png", kBagHome);
    for (int number = 1; const Vec2 home : kTrashHomes) {
        const std::string picture = formatted("Trash_view_Garbage_(%d).png", number++);
        const Trash piece{add<Sprite>(0, picture, home), home, bag->add<Sprite>(0, picture, Vec2{100, 100})};
        piece.sprite->run(trashPulse());
        piece.copyInBag->setScale(0.7f);
        piece.copyInBag->setVisible(false);
        trash.push_back(piece);
    }

    bin = add<Sprite>(0, "Trash_view_Bottom.png", Vec2{-20000, 250});
    lid = add<Sprite>(0, "Trash_view_Top.png", Vec2{-2000000, 250});
    addChild(bag);
    mop = add<Sprite>(0, "Trash_view_dust-cleaner.png", Vec2{1500, 1500});
    mop->run(pulse(0.2f, 1.1f));
    probe = add<Sprite>(-1, "dummy.png", Vec2{500, 1500});

    bagRing = addRing(kBagHome);
    binRing = addRing(kBinPoint);
    for (DustSpot& spot : spots) {
        spot.ring = addRing(spot.sprite->position());
        spot.ring->setScale({1, 1.1f});
    }
    sound_APPRECIATION();
}

// The ring pulses from the start even while hidden, so showing or hiding it later takes only a
// change of visibility.
Ptr<Sprite> Trash_View::addRing(Vec2 point) {
    auto ring = add<Sprite>(0, "Indication2.png", point);
    ring->setVisible(false);
    ring->run(ringPulse());
    return ring;
}

void Trash_View::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    const auto touched = [point](const Ptr<Sprite>& sprite) { return sprite->boundingBox().contains(point); };
    // Two steps count, because the first lift moves on from OpenBin and a bag that was let go must
    // be liftable again.
    const bool bagIsReady = cleanupStep == Step::OpenBin || cleanupStep == Step::BagIntoBin;

    // Needs no check of the step: the bin comes only when every piece is in the bag, and from then
    // on trashAt() finds nothing.
    if (Trash* piece = trashAt(point)) {
        liftTrash(*piece, point);
    } else if (bagIsReady && touched(bag)) {
        liftBag();
    } else if (cleanupStep == Step::CloseLid && touched(lid)) {
        closeLid();
    } else if (cleanupStep == Step::Mop && touched(mop)) {
        liftMop(point);
    }
}

void Trash_View::touchesMoved(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    if (heldTrash) dragTrash(point);
    if (bagHeld) dragBag(point);
    if (mopHeld) dragMop(point);
}

void Trash_View::touchesEnded(const Touches& touches) {
    logTouchPoint(touchPoint(touches));
    if (heldTrash) putTrashBack();
    if (bagHeld) putBagBack();
    if (mopHeld) putMopDown();
}

// The trash.

Trash_View::Trash* Trash_View::trashAt(Vec2 point) {
    // Searched from the back, so where two pieces overlap the one added later is taken.
    const auto found = std::find_if(trash.rbegin(), trash.rend(), [point](const Trash& piece) {
        // A piece that still tumbles above the bag has been counted already.
        return !piece.inBag && piece.sprite->boundingBox().contains(point);
    });
    return found == trash.rend() ? nullptr : &*found;
}

void Trash_View::liftTrash(Trash& piece, Vec2 point) {
    if (heldTrash) putTrashBack();  // A second finger takes over.
    heldTrash = &piece;
    settingPanel->SettingPenalHide();
    play(kPickUp);
    bagRing->setVisible(true);
    // Ends the pulse, and also a flight home that may still be running and would pull the piece
    // away from the finger.
    piece.sprite->stopAllActions();
    piece.sprite->setPosition(point);
    piece.sprite->setZ(kHeldZ);
    piece.sprite->setScale(1.5f);
}

void Trash_View::dragTrash(Vec2 point) {
    heldTrash->sprite->setPosition(point + kTrashFromFinger);
    if (heldTrash->sprite->boundingBox().intersects(kBagTarget)) dropTrashInBag();
}

void Trash_View::dropTrashInBag() {
    // Letting go of the piece first means that further moves, or the end of this touch, no longer
    // reach it.
    Trash& piece = *std::exchange(heldTrash, nullptr);
    // Has to be set before the all_of() below, or the last piece would never bring the bin.
    piece.inBag = true;
    play({"dust put in bag.mp3", 0.65f});
    settingPanel->SettingPenalShow();
    after(0.5f, &Trash_View::appration_sound);
    logDebug("intersect1");
    // Blocks touches for one second, until set_touchmode() runs.
    setTouchEnabled(false);
    after(1, &Trash_View::set_touchmode);
    bagRing->setVisible(false);

    constexpr Vec2 kInside{893, 250};
    // The turning sets the length: 15 turns of 0.1 s make 1.5 s, against 0.9 s for the rise. With
    // the 0.1 s pause and the 0.5 s fall, the whole flight takes 2.1 s.
    const Action tumbleUp =
        together(scaleTo(0.6f, 1), moveTo(0.9f, {893, 350}), repeat(15, rotateBy(0.1f, 45)));
    const Action fallIn = together(moveTo(0.5f, kInside), scaleTo(0.3f, 0));
    // The piece jumps into the bag at size zero, so that it seems to grow out of it before falling
    // back in.
    piece.sprite->setScale(0);
    piece.sprite->setPosition(kInside);
    piece.sprite->run(backOut(sequence(tumbleUp, delay(0.1f), fallIn)));
    piece.copyInBag->run(sequence(delay(0.8f), show()));

    if (std::ranges::all_of(trash, &Trash::inBag)) bringBin();
}

// Restores the size and the pulse that liftTrash() took away, so the piece again looks ready to be
// picked up.
void Trash_View::putTrashBack() {
    const Trash& piece = *std::exchange(heldTrash, nullptr);
    bagRing->setVisible(false);
    settingPanel->SettingPenalShow();
    piece.sprite->setScale(1);
    piece.sprite->run(moveTo(0.1f, piece.home));
    piece.sprite->run(trashPulse());
}

// The bag and the bin.

void Trash_View::bringBin() {
    // Both parts go to the same point, where they form the closed bin; closeLid() sends the lid
    // back there.
    for (const auto& part : {bin, lid}) part->run(moveTo(0.5f, kBinPoint));
    bag->run(pulse(0.3f, 1.1f));
    advanceTo(Step::OpenBin);
    addBurst(5, kBlueFeathers, {902, 270});
    play(kSparkle);
}

void Trash_View::liftBag() {
    bagHeld = true;
    play(kPickUp);
    binRing->setVisible(true);
    // The bag's pulse must stop before dragging. The bin and the lid arrive within half a second,
    // while the last drop still blocks touches for a full one.
    for (const auto& part : {bag, lid, bin}) part->stopAllActions();
    play({"dust bin open.mp3", 0.34f});
    lid->run(moveTo(0.5f, kOpenLidPoint));
    // Only the first lift advances the step; lifting the bag again after a miss leaves it as it
    // is.
    if (cleanupStep == Step::OpenBin) advanceTo(Step::BagIntoBin);
}

void Trash_View::dragBag(Vec2 point) {
    bag->setPosition(point + kBagFromFinger);
    if (!bag->boundingBox().intersects(kBinTarget)) return;

    bagHeld = false;
    // Set directly, because sound_APPRECIATION() has no line for this step; the prompt to close
    // the bin is run below after three seconds.
    cleanupStep = Step::CloseLid;
    play({"dirst bag put in bin.mp3", 0.94f});
    bag->run(sequence(moveTo(0.1f, {680, 270}), scaleTo(0.9f, 0.5f)));
    lid->run(pulse(0.3f, 1.1f));
    binRing->setVisible(false);
    run(sequence(delay(3), say({"close  the dust bin.mp3", 1.54f})));
}

void Trash_View::putBagBack() {
    bagHeld = false;
    // liftBag() may have stopped the pulse halfway and left the bag a little too large.
    bag->setScale(1);
    bag->run(moveTo(0.5f, kBagHome));
    binRing->setVisible(false);
}

void Trash_View::closeLid() {
    logDebug("dust %d", 0);
    play({"dust bin close.mp3", 0.26f});
    lid->stopAllActions();
    // Lifts the lid above the bag, which now stands in the bin and shares its old z of 0.
    lid->setZ(5);
    lid->run(moveTo(0.5f, kBinPoint));
    // The lid needs half a second to close, so the one-second wait lets it land before all three
    // leave together.
    for (const auto& part : {lid, bin, bag}) part->run(sequence(delay(1), moveTo(0.5f, {5000000, 127})));
    addBurst(5, kBlueFeathers, {680, 270});
    advanceTo(Step::Mop);
    // The mop arrives after 2.5 s, shortly before the spoken request to wipe the floor, which
    // waits 3 s.
    mop->run(sequence(delay(2), moveTo(0.5f, {663, 570})));
}

// The mop.

void Trash_View::liftMop(Vec2 point) {
    mopHeld = true;
    mop->setPosition(point);
    probe->setPosition(point);
    // Rings appear only on spots still short of 60 hits, so a child who takes up the mop again
    // sees what is left.
    for (const DustSpot& spot : spots) spot.ring->setVisible(spot.hits < kClean);
}

void Trash_View::dragMop(Vec2 point) {
    mop->setPosition(point + kMopFromFinger);
    probe->setPosition(point + kProbeFromFinger);
    // Progress counts move events and not distance, and one event can wipe several spots if the
    // probe touches them together.
    for (DustSpot& spot : spots) {
        if (spot.sprite->boundingBox().intersects(probe->boundingBox())) wipe(spot);
    }
    if (std::ranges::all_of(spots, [](const DustSpot& spot) { return spot.hits >= kClean; })) finish();
}

void Trash_View::wipe(DustSpot& spot) {
    after(0.5f, &Trash_View::appration_sound);
    mopSound->play({"mop sweep.mp3", 0.39f});
    spot.ring->setVisible(false);

    // Each case matches one exact count, so it happens once per spot, and hits beyond 60 change
    // nothing more. The cloud made at hit 10 is sure to exist when hit 60 stops it.
    switch (++spot.hits) {
        case kRaisesDust: spot.cloud = addBurst(1, "broomDust.plist", spot.sprite->position()); break;
        case kFades: spot.sprite->setOpacity(180); break;
        case kFadesMore: spot.sprite->setOpacity(100); break;
        case kClean:
            spot.sprite->setOpacity(0);
            spot.cloud->stop();
            addBurst(5, kBlueFeathers, spot.sprite->position());
            audio().playEffect("magic-chime-01.mp3");
            break;
    }
}

void Trash_View::putMopDown() {
    mopHeld = false;
    for (const DustSpot& spot : spots) spot.ring->setVisible(false);
    mop->setPosition(kFrameCentre);
    probe->setPosition(kFrameCentre);
}

void Trash_View::finish() {
    // Without this, the next move of the same finger would find all spots clean and finish again.
    mopHeld = false;
    cleanupStep = Step::Done;
    mop->run(sequence(delay(1), moveTo(1, {1500, 384})));
    play({"room looks so clean .mp3", 1.98f});
    addBurst(1, "feathers_pillow_cure_white.plist", kFrameCentre);
    // Leaves time for the 1.98 s clip and for the mop, which is gone after 2 s.
    after(2.5f, &Trash_View::redirect_facepaint);
}

void Trash_View::redirect_facepaint() {
    director().replaceScene(Face_Paint_View::scene());
}

// The voice.

void Trash_View::advanceTo(Step step) {
    // The step changes first, because the prompt is chosen by it. If promptGate refuses, only the
    // prompt is lost and the game still moves on.
    cleanupStep = step;
    sound_APPRECIATION();
}

void Trash_View::sound_APPRECIATION() {
    if (!promptGate->admit()) return;
    switch (cleanupStep) {
        case Step::CollectTrash:
            return run(sequence(delay(0.5f), say({"let's clean the room .mp3", 1.62f}),
                                say({"put all the trash in the bag .mp3", 2.11f})));
        case Step::OpenBin:
            return run(sequence(delay(1), say({"open the dust bin.mp3", 1.56f}), delay(0.9f),
                                say({"put the bag in the dust bin .mp3", 1.85f})));
        case Step::Mop: return run(sequence(delay(3), say({"wipe the floor .mp3", 1.3f})));
        default: return;
    }
}

void Trash_View::appration_sound() {
    praiseSometimes(kPraise);
}

}  // namespace lullamoor
