#pragma once

#include <array>

#include "Classes/kit/IdleExpressionCycle.h"
#include "engine/ui/ProgressBar.h"

namespace lullamoor {

inline constexpr int kSeatCount = 4;

enum class Food { Pancake, Popcorn, Juice };

/// A girl at the table: what she has had, and how she shows what she thinks of it.
class Guest {
public:
    /// Seats count from 0 on the left.
    Guest(Node& scene, int seatIndex);

    int portions(Food food) const { return had.at(static_cast<std::size_t>(food)); }
    bool hasHadHerShare(Food food) const;
    bool isAtHerMouth(Food food, const Sprite& offered) const;

    /// The morsel disappears into her mouth.
    void eat(Food food, Sprite& morsel);
    void drink(float seconds);
    void refuse(bool thenSettle);

    /// Something to do with herself, unless she is still at the last thing.
    void fidget();
    void queue(const AnimationRun& run) { queueRun(*girl, run); }

private:
    void enjoy(Food food);

    int seat;
    Ptr<Skeleton> girl;
    Ptr<IdleExpressionCycle> idleExpressionCycle;
    Ptr<Sprite> raisedGlass;
    Ptr<ProgressBar> drainingJuice;
    Ptr<ParticleEmitter> crumbs;
    std::array<int, 3> had{};
};

}  // namespace lullamoor
