#pragma once

#include <vector>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The box on the table, whose heap dwindles as the girls eat. Each seat's first two bites take a piece off
/// it.
class PopcornBox {
public:
    explicit PopcornBox(Node& scene);

    bool offersAt(Vec2 point) const;

    /// For the piece that stands for a seat's next bite, after `eaten` bites.
    void showNextPiece(int seat, int eaten, bool shown);
    void useUpNextPiece(int seat, int eaten);

    void empty();

private:
    Sprite* nextPiece(int seat, int eaten) const;

    Ptr<Sprite> pickArea;
    std::vector<Ptr<Sprite>> pieces;
};

}  // namespace lullamoor
