#pragma once

#include "Classes/kit/Engine.h"
#include "engine/ui/ProgressBar.h"

namespace lullamoor {

/// How far a rider has come: a bar that fills, and her face sliding along it.
class CycleProgress : public Node {
public:
    struct Setup {
        const char* backPicture;
        const char* barPicture;
        Vec2 bar, marker;
        float fullDistance;  ///< The length of road that fills the bar.
    };

    CycleProgress(int girl, const Setup& setup);

    float percentage() const { return bar->percentage(); }
    void advance(float distance);

    /// Keeps pace with the opening glide.
    void glide(float seconds);
    void stopGliding();

private:
    Ptr<ProgressBar> bar;
    Ptr<Sprite> marker;
    const float fullDistance;
};

}  // namespace lullamoor
