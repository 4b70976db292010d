/*
 * Hides the host's More button, shows a centred picture and after 1.5 seconds replaces itself with
 * the title screen.
 */
#include "Classes/shell/SplashScreen.h"

#include "Classes/kit/demoClass.h"
#include "Classes/shell/MainScreen.h"

namespace lullamoor {

SplashScreen::SplashScreen() {
    demoClass::ZemPromotion_HideMoreButton();
    add<Sprite>(0, "Default~ipad 2.png", kFrameCentre);
    after(1.5f, &SplashScreen::RunMyScene);
}

void SplashScreen::RunMyScene() {
    director().replaceScene(MainScreen::scene());
}

}  // namespace lullamoor
