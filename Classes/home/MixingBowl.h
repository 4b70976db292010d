#pragma once

#include <array>

#include "Classes/home/Worktop.h"

namespace lullamoor {

/// The big bowl and all that goes into it.
class MixingBowl {
public:
    explicit MixingBowl(Worktop& worktop);

    void addMilk(float wait);
    void addFlour(int scoop);
    void addEgg(float wait);
    void mix(float wait);
    void stopMixing();
    void pulse();

    /// For good: the bowl that can be tilted takes its place.
    void hide();

private:
    const Ptr<Sprite> front;
    const Ptr<Sprite> back;
    const Ptr<Sprite> milk;
    const std::array<Ptr<Sprite>, 2> flour;
    const Ptr<Sprite> egg;
    const Ptr<Sprite> nearHalf;  ///< Of whatever lies on top; the blender's blades dip in behind it.
    const Ptr<Sprite> mixture;
};

}  // namespace lullamoor
