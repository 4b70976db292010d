/*
 * Sets up the kitchen and wires four groups of steps into a chain through callbacks, ending in a
 * page turn to the eating scene. The groups share one worktop, which does the dragging. A new
 * touch is offered to each group in turn, while moves and releases go straight to the worktop.
 */
#include "Classes/home/PANVIEW.h"

#include "Classes/home/BatterSteps.h"
#include "Classes/home/EatingView.h"
#include "Classes/home/IngredientSteps.h"
#include "Classes/home/PanSteps.h"
#include "Classes/home/PopcornSteps.h"

namespace lullamoor {
namespace {

constexpr Clip kWelcome{"let's make the pan cake .mp3", 1.82f};
constexpr Clip kPourMilk{"pour some milk in a bowl .mp3", 1.69f};

}  // namespace

PANVIEW::PANVIEW()
    : LevelFrame({.screenName = "LM_PANVIEW",
                  .hidesHomeScreenPopup = false,
                  .followsViewScale = false,
                  .startsWithTouch = false}) {
    worktop = add<Worktop>(0, *this, *settingPanel);
    addBackground("PANCAKE_Background_ipad.png");
    add<ParticleEmitter>(0, "cover_feathers.plist", kFrameCentre);

    // The callback names `batter` before it exists. This works because it captures `this` and
    // reads the member only when called, after the constructor has filled it.
    ingredients = add<IngredientSteps>(0, *worktop, [this] { batter->ThreeToolCmpt(); });
    pan = add<PanSteps>(0, *worktop, [this] { popcorn->SevenToolCmpt(); });
    // Needs the bowl and the pan, so it is created after both of their owners, though its turn
    // comes before the pan's.
    batter = add<BatterSteps>(0, *worktop, ingredients->mixingBowl(), *pan);
    popcorn = add<PopcornSteps>(0, *worktop, [this] { after(2, &PANVIEW::nevigationmth); });

    worktop->play(kWelcome);
    // Waits for the length of the welcome, 1.82 s, so the two clips do not overlap.
    worktop->play(kPourMilk, kWelcome.seconds);
    worktop->pauseTouch(2.5f);
}

void PANVIEW::touchesBegan(const Touches& touches) {
    // A second finger could switch touch off under the first, and leave its utensil hanging in the air.
    if (worktop->isCarrying()) return;
    const Vec2 point = touchPoint(touches);
    ingredients->touch(point);
    batter->touch(point);
    pan->touch(point);
    popcorn->touch(point);
}

void PANVIEW::touchesMoved(const Touches& touches) {
    worktop->drag(touchPoint(touches));
}

void PANVIEW::touchesEnded(const Touches&) {
    worktop->release();
}

void PANVIEW::nevigationmth() {
    director().turnPageTo(EatingView::scene(), 1);
}

}  // namespace lullamoor
