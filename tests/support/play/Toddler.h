#pragma once

#include <random>

#include "tests/support/play/Player.h"

namespace lullamoor {

/// Pokes at the game without rhyme or reason, the same way for the same seed.
class Toddler {
public:
    Toddler(Player& player, unsigned seed) : player_(player), chance_(seed) {}

    /// Taps, drags, scribbles and second fingers, mostly on something that can be seen, but never on the way
    /// out. Ends early if the level map comes back.
    void touchAbout(double seconds);

    /// The same anywhere at all, with back keys, backgrounding, view scales, messages and lost contexts.
    void rampage(double seconds);

private:
    void touchOnce();
    void twoFingers();
    void upsetTheDevice();
    void pause();
    Vec2 somewhere();
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(chance_); }
    unsigned below(std::size_t bound) { return static_cast<unsigned>(chance_() % bound); }

    Player& player_;
    std::mt19937 chance_;
    bool staysInLevel_ = false;
};

}  // namespace lullamoor
