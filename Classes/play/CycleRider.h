#pragma once

#include "Classes/kit/Engine.h"
#include "engine/skeleton/Skeleton.h"

namespace lullamoor {

/// A girl on her bicycle. Her head is a skeleton of its own, so that her mood need not keep time with the
/// pedals.
class CycleRider : public Skeleton {
public:
    struct Setup {
        Vec2 position;
        float scale;  ///< A rider who is further away is smaller, and pedals that much slower.
        int headZ;
        float neckHeight;  ///< Above the bone "Body".
    };

    CycleRider(int girl, const Setup& setup);

    void pedal();

    /// Stops pedalling with her feet wherever they are.
    void rest();

    void lookAhead();
    void lookHappy();
    void lookSad();

    /// Plays the animation on her head, over and over.
    void keepLooking(const char* animation);

    const Ptr<ParticleEmitter> dust;

private:
    void glueHead();

    const Ptr<Skeleton> head;
    const float neckHeight;
};

}  // namespace lullamoor
