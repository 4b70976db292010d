/*
 * Shows one distance in two ways, as a bar's percentage and as a marker's x. The bar holds the
 * value that percentage() reports, and the marker just moves in step.
 */
#include "Classes/play/CycleProgress.h"

namespace lullamoor {
namespace {

constexpr float kMarkerTravel = 725;
constexpr float kMarkerXAfterGlide = 103.69f;
constexpr float kPercentAfterGlide = 2.8f;

}  // namespace

CycleProgress::CycleProgress(int girl, const Setup& setup) : fullDistance(setup.fullDistance) {
    add<Sprite>(0, setup.backPicture, setup.bar);
    bar = add<ProgressBar>(0, setup.barPicture, setup.bar);
    marker = add<Sprite>(1, formatted("cycle_Character_%d.png", girl), setup.marker);
    marker->setScale(0.3f);
}

// With a fullDistance of 1000, a distance of 100 adds 10 percent and moves the marker by 72.5.
void CycleProgress::advance(float distance) {
    bar->setPercentage(percentage() + 100 * distance / fullDistance);
    marker->setX(marker->position().x + kMarkerTravel * distance / fullDistance);
}

// Both end values are fixed, whatever the distance covered.
void CycleProgress::glide(float seconds) {
    bar->run(progressFromTo(seconds, percentage(), kPercentAfterGlide));
    marker->run(moveTo(seconds, {kMarkerXAfterGlide, marker->position().y}));
}

void CycleProgress::stopGliding() {
    bar->stopAllActions();
    marker->stopAllActions();
}

}  // namespace lullamoor
