/*
 * Sets up what a screen shares with the others and keeps its layer fitted to the host's scale. The
 * constructor reports the screen, applies the current scale at once and then checks a global flag
 * on every step, so a later change is animated from within the scene. Leaving by the back key
 * replaces the scene with the level map.
 */
#include "Classes/kit/SceneFrame.h"

#include "Classes/kit/GoogleAnalytics.h"
#include "Classes/kit/demoClass.h"
#include "Classes/shell/Levelscreen.h"

namespace lullamoor {
namespace {

constexpr Vec2 kTopCentre{0.5f, 1};

}  // namespace

SceneFrame::SceneFrame(const Prologue& scenePrologue) {
    add<GoogleAnalytics>(0)->call_google_analytics(scenePrologue.screenName);
    setBackKeyEnabled(true);
    if (scenePrologue.hidesHomeScreenPopup) demoClass::ZemPromotion_ShowHomeScreenPopup(false);
    if (scenePrologue.followsViewScale) {
        ScaleMyView_Init();
        everyStep(&SceneFrame::ScaleMyView);
    }
    setTouchEnabled(scenePrologue.startsWithTouch);
}

void SceneFrame::backKeyPressed() {
    returnToLevelMap();
    // Switched off after one press, so that a second cannot ask for another scene change.
    setBackKeyEnabled(false);
}

void SceneFrame::returnToLevelMap() {
    director().replaceScene(Levelscreen::scene());
}

void SceneFrame::ScaleMyView_Init() {
    setAnchor(kTopCentre);
    // Only the height changes: a ScalePixels of 90 gives a vertical scale of 0.9, and the anchor
    // keeps the top edge in place.
    setScale({1, ScalePixels / 100});
    IsScaleWithAnimation = false;
}

void SceneFrame::ScaleMyView() {
    if (!IsScaleWithAnimation) return;
    setAnchor(kTopCentre);
    run(scaleTo(0.5f, {1, ScalePixels / 100}));
    // Clearing the flag makes each request start one animation instead of a new one on every step.
    IsScaleWithAnimation = false;
}

void SceneFrame::touchOffFor(float seconds) {
    setTouchEnabled(false);
    after(seconds, &SceneFrame::StartTouchEnable);
}

void SceneFrame::logTouchPoint(Vec2 point) {
    constexpr const char* kRule = "============================================";
    logDebug("%s", kRule);
    logDebug("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
    logDebug("%s", kRule);
}

Ptr<ParticleEmitter> SceneFrame::addStoppedEmitter(int z, const std::string& plist, Vec2 position) {
    auto emitter = add<ParticleEmitter>(z, plist, position);
    emitter->stop();
    return emitter;
}

Ptr<ParticleEmitter> SceneFrame::addBurst(int z, const std::string& plist, Vec2 position) {
    auto emitter = add<ParticleEmitter>(z, plist, position);
    emitter->removeWhenFinished();
    return emitter;
}

void SceneFrame::addFallingFeathers() {
    add<ParticleEmitter>(0, "feathers01.plist", Vec2{512, 768})->setScale({1.5f, -1.5f});
}

}  // namespace lullamoor
