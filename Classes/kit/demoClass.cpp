/*
 * Passes the game's requests to the host by method name, most of them to the activity and the
 * multi-touch switch to the GL view.
 */
#include "Classes/kit/demoClass.h"

#include "Classes/shell/GameApp.h"
#include "engine/bridge/Host.h"

namespace lullamoor {

using namespace engine;

void demoClass::ZemPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::ZemPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::ZemPromotion_ShowHomeScreenPopup(bool showing) {
    callActivity(showing ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int language) {
    // The number travels as decimal text, to match the signature given here.
    host().call({HostClass::Activity, "call_multilang", Signature::TakesText}, std::to_string(language));
}

void demoClass::setMultiTouchOn(bool on) {
    host().call({HostClass::GlView, on ? "multitouchon" : "multitouchoff", Signature::Void});
}

void demoClass::ShowFullScreenAd() {
    GameApp::ShowFullScreenAd();
}

void demoClass::callActivity(const char* method) {
    // The signature is fixed, so a method that takes arguments or returns something else needs its
    // own call.
    host().call({HostClass::Activity, method, Signature::ReturnsActivity});
}

}  // namespace lullamoor
