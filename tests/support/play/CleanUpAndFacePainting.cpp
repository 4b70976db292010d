/*
 * Plays level 7, the clean-up and then the face painting, from whatever point it has reached.
 * Progress is read from the pictures in sight and not remembered, so finished steps are skipped.
 * The room goes in a fixed order: trash, bag, lid, dust. After that a board already open is
 * finished first, and the rings that show under the lifted brush tell which girls remain. The
 * waits between steps give the game's animations time to end.
 */
#include "tests/support/play/CleanUpAndFacePainting.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {

using engine::formatted;

namespace level7 {
namespace {

constexpr const char* kBin = "Trash_view_Bottom.png";
constexpr const char* kLid = "Trash_view_Top.png";
constexpr const char* kRing = "Indication2.png";
constexpr int kTrashCount = 11;
constexpr int kDustCount = 9;
/// Around the bag's centre: bagged trash shows in the bag, and for a moment tumbles above it.
constexpr engine::Rect kBaggedTrash{-40, -50, 80, 180};

// Added to a spot on the floor, this gives the place of the finger that holds the mop.
constexpr Vec2 kHandAboveMopHead{0, 200};
constexpr Vec2 kHandFromBrushTip{30, -110};
constexpr Vec2 kBrushAside{200, 420};
// Entry 0 belongs to girl 1, and the faces below follow the same order; both are looked up by girl
// number.
constexpr std::array<Vec2, 4> kRingsOnFaces{{{572, 596}, {794, 493}, {648, 250}, {348, 337}}};
constexpr std::array kFacesOnBoard{"face_paint_view_face.png", "face_paint_view_face2.png",
                                   "face_paint_view_face3.png", "face_paint_view_Face4.png"};
constexpr Vec2 kListMiddle{655, 400};

// Bagged trash may still be drawn, so being visible is not enough. With the bag at {500, 300}, a
// piece at {510, 400} is off by {10, 100}, inside the box around the bag, and does not count.
std::optional<Vec2> onTheFloor(Player& player, int piece) {
    for (const ShownSprite& seen : player.findAll(trashPicture(piece))) {
        if (!kBaggedTrash.contains(seen.box.centre() - player.centreOf(kBag))) return seen.box.centre();
    }
    return std::nullopt;
}

bool dustIsLeft(Player& player) {
    for (int spot = 1; spot <= kDustCount; ++spot) {
        if (player.sees(dustPicture(spot))) return true;
    }
    return false;
}

void mopTheFloor(Player& player) {
    // The mop may not have come in yet. Once it shows, the extra 0.6 seconds let it settle before
    // it is grabbed.
    if (!player.sees(kMop)) {
        player.waitUntil([&] { return player.sees(kMop); }, 3, "the mop");
        player.wait(0.6);
    }
    // One press holds the mop for all the spots; scrub() only moves the finger, so it must stay
    // down until the end.
    player.down(player.centreOf(kMop));
    player.snapshot("cleanup-mop");
    for (int spot = 1; spot <= kDustCount; ++spot) {
        if (!player.sees(dustPicture(spot))) continue;
        // The place is read once, before the scrubbing, so the second half does not depend on the
        // dust still being visible.
        const Vec2 point = player.centreOf(dustPicture(spot));
        scrub(player, point, 30);
        if (spot == 3) player.snapshot("cleanup-mopping");
        scrub(player, point, 30);
    }
    player.up();
}

/// The girl whose face is on the open board, or 0.
int girlOnTheBoard(Player& player) {
    if (player.sees(kTick)) player.wait(0.6);  // It may be zooming in or out.
    if (!player.sees(kTick)) return 0;
    const auto onBoard =
        std::ranges::find_if(kFacesOnBoard, [&](const char* face) { return player.sees(face); });
    // The position in the list is turned into a number from 1, which leaves 0 for a board without
    // a known face.
    return onBoard == kFacesOnBoard.end() ? 0 : static_cast<int>(onBoard - kFacesOnBoard.begin()) + 1;
}

/// Lifts the brush aside and reads off the rings of the girls still to paint.
std::vector<int> girlsToPaint(Player& player) {
    player.down(player.centreOf(kBrush));
    player.slideTo(kBrushAside, 0.9);
    player.snapshot("faces-brush");
    std::vector<int> girls;
    for (int girl = 1; girl <= 4; ++girl) {
        const auto isHers = [&](const ShownSprite& ring) {
            // A ring carries no number, so its place tells whose it is; 2 units allow for small
            // differences in position.
            return engine::distanceBetween(ring.box.centre(), kRingsOnFaces.at(girl - 1)) < 2;
        };
        if (std::ranges::any_of(player.findAll(kRing), isHers)) girls.push_back(girl);
    }
    player.up();
    player.wait(0.6);
    return girls;
}

// Needs the girl's board to be open, and closes it by keeping the face. The item numbers are
// derived from the girl: girl 3 gets eye brush 12, lipstick 6, paste 5 and texture 6.
void paintFace(Player& player, int girl) {
    choose(player, "Paint_Brush_Board.png", formatted("face_paint_view_eye_brush%d.png", girl * 4));
    player.drag({200, 430}, {600, 400}, 0.3);
    player.snapshot(formatted("faces-%d-colour", girl));
    choose(player, "Lip_Stick.png", formatted("face_paint_view_lipstick%d.png", girl * 2));
    player.drag({370, 292}, {420, 292}, 0.2);
    player.snapshot(formatted("faces-%d-lipstick", girl));
    player.wait(1.2);
    choose(player, "face_paint_view_tool_Brush_.png", formatted("face_paint_view_past%d.png", girl + 2));
    player.drag({450, 340}, {560, 250}, 0.2);
    player.snapshot(formatted("faces-%d-paste", girl));
    choose(player, "TEXTURE_Board.png", formatted("face_paint_view_texture%d.png", girl * 2));
    player.wait(1.1);
    player.drag({347, 299}, {305, 280}, 0.2);
    player.snapshot(formatted("faces-%d-sticker", girl));
    keepFace(player);
}

}  // namespace

std::string trashPicture(int piece) {
    return formatted("Trash_view_Garbage_(%d).png", piece);
}

std::string dustPicture(int spot) {
    return formatted("Trash_view_Dust_%d.png", spot);
}

void bagTrash(Player& player, int piece) {
    const auto point = onTheFloor(player, piece);
    if (!point) throw std::runtime_error(trashPicture(piece) + " is not on the floor");
    player.drag(*point, player.centreOf(kBag) - Vec2{0, 40}, 0.3);
    player.wait(1.1);
}

void binTheBag(Player& player) {
    player.drag(player.centreOf(kBag), player.centreOf(kBin) - Vec2{0, 50}, 0.6);
    player.wait(1.1);
}

void closeTheBin(Player& player) {
    player.tapOn(kLid);
    player.wait(0.9);
    player.snapshot("cleanup-closed");
    player.wait(1.7);
}

// Each move takes one step and swings the finger 8 units to the other side of the point. The
// finger stays at or below 760: for dust at height 600 it is at 760, not 800.
void scrub(Player& player, Vec2 point, int moves) {
    const Vec2 hand{point.x, std::min(point.y + kHandAboveMopHead.y, 760.f)};
    for (int move = 0; move < moves; ++move) player.move(hand + Vec2{move % 2 ? 8 : -8, 0});
}

void cleanTheRoom(Player& player) {
    if (player.screen() == kFacePainting) return;
    player.wait(1.2);
    player.snapshot("cleanup-start");
    for (int piece = 1; piece <= kTrashCount; ++piece) {
        // Pieces already bagged are passed over here, because bagTrash() throws for them.
        if (onTheFloor(player, piece)) bagTrash(player, piece);
        if (piece == 5) player.snapshot("cleanup-trash");
    }
    player.wait(1.2);
    player.snapshot("cleanup-bin");
    // A bag within 50 units of the bin's centre counts as binned. Both pictures are checked for
    // first, so their centres are asked for only when they are in sight.
    const bool bagIsInBin = player.sees(kBin) && player.sees(kBag) &&
                            engine::distanceBetween(player.centreOf(kBag), player.centreOf(kBin)) < 50;
    if (player.sees(kBin) && !bagIsInBin) binTheBag(player);
    player.snapshot("cleanup-binned");
    if (player.sees(kLid)) closeTheBin(player);
    if (dustIsLeft(player)) mopTheFloor(player);
    player.wait(0.8);
    player.snapshot("cleanup-done");
    player.waitForScreen(kFacePainting, 3);
    player.wait(1.1);
}

void brushOnto(Player& player, int girl) {
    player.down(player.centreOf(kBrush));
    // The offset puts the brush tip, not the finger, on the ring. For girl 1 the ring at {572,
    // 596} puts the finger at {602, 486}.
    player.move(kRingsOnFaces.at(girl - 1) + kHandFromBrushTip);
    player.up();
}

void openBoard(Player& player, int girl) {
    brushOnto(player, girl);
    player.wait(1.6);
}

void choose(Player& player, const std::string& tool, const std::string& item) {
    player.tapOn(tool);
    player.wait(0.6);
    // Up to 20 pulls of 140 units bring the item into view: an item above the middle pulls the
    // list down, another pulls it up. If the item is not among the sprites at all, pulling cannot
    // help and the loop ends.
    for (int pulls = 0; !player.sees(item) && pulls < 20; ++pulls) {
        const auto all = player.sprites();
        const auto hidden = std::ranges::find(all, item, &ShownSprite::picture);
        if (hidden == all.end()) break;
        player.down(kListMiddle);
        player.slideTo(kListMiddle + Vec2{0, hidden->box.y > kListMiddle.y ? -140 : 140}, 0.15);
        // The finger rests before it lifts, so that the pull does not end in a flick.
        player.wait(0.2);
        player.up();
        player.wait(0.6);
    }
    player.tapOn(item);
}

void keepFace(Player& player) {
    player.tapOn(kTick);
    player.wait(0.6);
}

}  // namespace level7

void playCleanUpAndFacePainting(Player& player) {
    using namespace level7;
    cleanTheRoom(player);
    if (const int girl = girlOnTheBoard(player)) paintFace(player, girl);
    player.snapshot("faces-asleep");
    // The girls are read once, before the first board opens, and then painted in ascending order.
    for (const int girl : girlsToPaint(player)) {
        openBoard(player, girl);
        paintFace(player, girl);
    }
    player.snapshot("faces-kept");
    player.wait(1.6);
    player.snapshot("faces-done");
    player.leaveByPanel();
}

}  // namespace lullamoor
