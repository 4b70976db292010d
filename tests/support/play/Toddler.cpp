/*
 * Makes random touches for a given time, drawing every choice from one seeded generator.
 * touchAbout and rampage both alternate an action with a pause; staysInLevel_, which each sets
 * first, makes somewhere() avoid the settings corner and keeps device upsets out of the strokes.
 * Most targets come from the sprites on show, so a run repeats only if the game also behaves the
 * same.
 */
#include "tests/support/play/Toddler.h"

#include <array>

#include "Classes/kit/AndroidJNI.h"

namespace lullamoor {

using namespace engine;

namespace {

/// The gear and the two buttons that slide out below it.
constexpr Rect kSettingsCorner{900, 490, 124, 278};

// Half the draws give 99, the scale on which rampage also ends, and the last entry is not a number
// at all.
constexpr std::array kViewScales{"99", "99", "99", "99", "99", "85", "40", "-1", "300", "nonsense"};

}  // namespace

void Toddler::touchAbout(double seconds) {
    staysInLevel_ = true;
    for (const double end = player_.time() + seconds;
         player_.time() < end && player_.screen() != Player::kMap;) {
        touchOnce();
        pause();
    }
}

void Toddler::rampage(double seconds) {
    staysInLevel_ = false;
    for (const double end = player_.time() + seconds; player_.time() < end;) {
        below(30) == 0 ? upsetTheDevice() : touchOnce();
        pause();
    }
    // Puts the view scale back, since the last upset may have left another one.
    AndroidJNI::ScaleMyView("99");
}

void Toddler::touchOnce() {
    // Of ten kinds, 0 to 3 tap, 4 uses two fingers, 5 to 7 draw one stroke, and 8 and 9 scribble
    // with two to six.
    const unsigned kind = below(10);
    if (kind < 4) return player_.tap(somewhere());
    if (kind == 4) return twoFingers();

    player_.down(somewhere());
    for (unsigned strokes = kind < 8 ? 1 : 2 + below(5); strokes > 0; --strokes) {
        // Drawn ahead of the call: the order in which arguments are evaluated is not fixed, and
        // the same seed must give the same stroke.
        const Vec2 goal = somewhere();
        player_.slideTo(goal, between(0, 0.5f));
        if (!staysInLevel_ && below(60) == 0) upsetTheDevice();
    }
    player_.up();
}

void Toddler::twoFingers() {
    Vec2 first = somewhere();
    Vec2 second = below(2) == 0 ? somewhere() : first + Vec2{between(-30, 30), between(-30, 30)};
    // Half the time the first finger lands alone before both are down together.
    if (below(2) == 0) player_.down(first);
    player_.down(first, second);

    const Vec2 firstStep{between(-9, 9), between(-9, 9)};
    const Vec2 secondStep{between(-9, 9), between(-9, 9)};
    for (unsigned steps = below(25); steps > 0; --steps)
        player_.move(first += firstStep, second += secondStep);
    if (below(2) == 0) {
        // Ends finger 0 straight at the runtime, so the move that follows still names a finger
        // that has already ended.
        player_.runtime().touch(TouchPhase::Ended, 0, first);
        player_.move(first, somewhere());
    }
    player_.up();
}

void Toddler::upsetTheDevice() {
    // Cases 0 to 3 have one chance in twelve each, scales and backgrounding two each, and the
    // remaining four just draw a frame.
    switch (below(12)) {
        case 0: return player_.back();
        case 1: return player_.loseContext();
        case 2: return AndroidJNI::CamaraCallback();
        case 3: return messageBridge().receive(R"({"calling_method_name": "ChangeLabelSelector2"})");
        case 4:
        case 5: return AndroidJNI::ScaleMyView(kViewScales[below(kViewScales.size())]);
        case 6:
        case 7:
            player_.runtime().enterBackground();
            pause();
            return player_.runtime().enterForeground();
        default: return player_.draw();
    }
}

void Toddler::pause() {
    player_.wait(below(8) == 0 ? between(0.5f, 2.5f) : between(0, 0.15f));
}

Vec2 Toddler::somewhere() {
    auto inView = player_.sprites();
    // Drops what is out of view and anything wider than 900, which would otherwise draw aimed
    // touches to backgrounds.
    std::erase_if(inView,
                  [](const ShownSprite& sprite) { return !sprite.reachable || sprite.box.width > 900; });
    for (;;) {
        Vec2 point{between(0, 1024), between(0, 768)};
        // Three points in four are aimed at a sprite, within 0.3 of its size from the centre; the
        // rest fall anywhere on the screen.
        if (!inView.empty() && below(4) != 0) {
            const Rect box = inView[below(inView.size())].box;
            point = box.centre() + Vec2{box.width * between(-0.3f, 0.3f), box.height * between(-0.3f, 0.3f)};
        }
        // Inside a level, a point in the settings corner is thrown away and another is drawn.
        if (!staysInLevel_ || !kSettingsCorner.contains(point)) return point;
    }
}

}  // namespace lullamoor
