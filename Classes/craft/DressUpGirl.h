#pragma once

#include <array>
#include <vector>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The girl who is dressed up, put together from pictures. She pulls faces and watches the finger.
class DressUpGirl : public Layer {
public:
    /// `girl` is 1..4. Hair that hangs behind everything else is added to `room`.
    DressUpGirl(int girl, Node& room);

    /// Puts up her hair to go under a hat, and lets it down again.
    void show_Hair() { setHairUp(true); }
    void hide_Hair() { setHairUp(false); }

    /// A finger has come down, moves, and is lifted.
    void watchFinger();
    void DoEyeRotation(Vec2 eye_target);
    void StopEyeRotation();

    const int number;
    const Ptr<Layer> body_layer;
    const Ptr<Layer> head_layer;

    /// The pyjamas that she wears until something else is chosen.
    Ptr<Sprite> innerwear_up;
    Ptr<Sprite> innerwear_down;

private:
    /// The moving parts of one half of her face.
    struct Side {
        Ptr<Sprite> ear, eye, eyeball, eyebrow;
    };

    Ptr<Layer> addCarrier(Vec2 corner, Size size);
    Ptr<Sprite> addToHead(int z, const char* picture, Vec2 position);
    std::string hers(const char* picture) const { return formatted(picture, number); }
    void addLooseHair(Node& room);
    void addFace();
    void setHairUp(bool up);
    void placeEyeballs(Vec2 offset);

    void RandomExpression();
    void Happy_Expression_Left() { laugh(1.2f, {10, -5}); }
    void Happy_Expression_Right() { laugh(0.7f, {-12, -5}); }
    void Happy_Expression_Down() { laugh(1.2f, {1, -12}); }
    void Sad_Expression();
    void Eyeblink() { blink(0.7f, 1); }
    void Eyeblink_Custom() { blink(0.03f, 0.3f); }
    void Normal_Expression();
    void laugh(float earTime, Vec2 glance);
    void blink(float blink_delay, float browTime);

    Ptr<Sprite> hair;
    Ptr<Sprite> cap_hair;
    std::vector<Ptr<Sprite>> looseHair;
    Ptr<Sprite> lips;
    std::array<Side, 2> sides;
    bool eyes_follow = false;
};

}  // namespace lullamoor
