/*
 * Draws a popcorn box with twelve loose pieces on its heap and answers whether a tap may take from
 * it. The sprites themselves hold the state: the opacity of the pick area says whether popcorn is
 * still offered. Callers pass a seat and the bites eaten so far, and nextPiece() turns the two
 * into a piece for both piece methods.
 */
#include "Classes/home/PopcornBox.h"

#include <array>

namespace lullamoor {
namespace {

constexpr Vec2 kBoxPoint{713, 233};
constexpr int kAvailable = 255;
constexpr int kFinished = 254;

constexpr std::array<Vec2, 12> kPiecePoints{{{675, 272},
                                             {687, 267},
                                             {704, 267},
                                             {719, 266},
                                             {734, 268},
                                             {747, 269},
                                             {692, 274},
                                             {707, 275},
                                             {722, 275},
                                             {733, 276},
                                             {714, 279},
                                             {698, 280}}};

/// By seat, and by the bites she has had.
constexpr std::array<std::array<int, 2>, 4> kPieceOfBite{{{11, 10}, {8, 7}, {5, 4}, {2, 1}}};

}  // namespace

PopcornBox::PopcornBox(Node& scene) {
    scene.add<Sprite>(10, "PANCAKE_ETTING_Popcorn_Box.png", kBoxPoint);
    pickArea = scene.add<Sprite>(-11, "PANCAKE_ETTING_Popcorn.png", kBoxPoint);
    for (const Vec2 point : kPiecePoints) {
        pieces.push_back(scene.add<Sprite>(11, "PANCAKE_ETTING_small.png", point));
        pieces.back()->setScale(0.6f);
    }
}

bool PopcornBox::offersAt(Vec2 point) const {
    return pickArea->opacity() == kAvailable && pickArea->boundingBox().contains(point);
}

void PopcornBox::showNextPiece(int seat, int eaten, bool shown) {
    if (Sprite* piece = nextPiece(seat, eaten)) piece->setVisible(shown);
}

void PopcornBox::useUpNextPiece(int seat, int eaten) {
    // Opacity and not visibility, so that a later showNextPiece() for the same bite cannot bring
    // the piece back.
    if (Sprite* piece = nextPiece(seat, eaten)) piece->setOpacity(0);
}

void PopcornBox::empty() {
    // Pieces that stand for no bite, such as 0 and 3, disappear only here.
    for (const auto& piece : pieces) piece->setVisible(false);
    // 254 still looks full, but offersAt() asks for exactly 255 and refuses from now on.
    pickArea->setOpacity(kFinished);
}

// Seat 1 gets pieces[8] before its first bite, pieces[7] before its second and nullptr from then
// on, so later bites leave the heap alone. A seat outside 0 to 3 makes at() throw, and `eaten`
// must not be negative.
Sprite* PopcornBox::nextPiece(int seat, int eaten) const {
    const auto& hers = kPieceOfBite.at(seat);
    return eaten < std::ssize(hers) ? pieces[hers[eaten]].get() : nullptr;
}

}  // namespace lullamoor
