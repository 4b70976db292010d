/*
 * Guides the eye with a ring that moves to the wanted point and with a pulse on a node, while
 * unused pictures wait transparent and far outside the frame.
 */
#include "Classes/kit/HintAnimation.h"

#include "Classes/kit/MyEffect.h"

namespace lullamoor {

HintAnimation::HintAnimation() : hand(addParked("Indication_Hand.png")), ring(addParked("Indication2.png")) {}

void HintAnimation::RoundHint(Vec2 point, float wait) {
    ring->stopAllActions();
    ring->setScale(0);
    ring->setZ(100000);
    ring->setPosition(point);
    ring->run(sequence(delay(wait), fadeTo(0.01f, 255), scaleTo(0, 0.8f)));
    // This runs beside the sequence above, so a ring that was hidden already pulses unseen during
    // the wait.
    ring->run(forever(sequence(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, 0.8f), delay(0.01f))));
}

void HintAnimation::HideRoundHint() {
    ring->stopAllActions();
    ring->setPosition({10000, 100000});
    ring->setOpacity(0);
}

void HintAnimation::setScalingEffect(Node& node) {
    // Stopping first keeps repeated calls from stacking pulses, and the swell starts from scale 1.
    StopScalingEffect(node);
    node.run(pulse(0.3f, 1.1f));
}

void HintAnimation::StopScalingEffect(Node& node) {
    node.stopAllActions();
    node.setScale(1);
}

Ptr<Sprite> HintAnimation::addParked(const char* picture) {
    auto sprite = add<Sprite>(0, picture, Vec2{1000000, 1000000});
    sprite->setOpacity(0);
    return sprite;
}

}  // namespace lullamoor
