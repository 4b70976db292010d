/*
 * Sets up the globals, screen, language and first scene at launch, and silences and restores the
 * sound around a stay in the background. The constructor resets the globals and didFinishLaunching
 * then overwrites some of them, so that order must hold. A language chosen earlier wins over the
 * device's, which is asked of the host and looked up in a table of codes.
 */
#include "Classes/shell/GameApp.h"

#include <algorithm>

#include "Classes/kit/demoClass.h"
#include "Classes/shell/Language.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/SplashScreen.h"
#include "engine/bridge/Host.h"
#include "engine/storage/Settings.h"

namespace lullamoor {
namespace {

// A code's position is its number, en being 13 and zh 54, so inserting or reordering entries
// renumbers others.
constexpr std::array deviceLanguageCodes{"ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de",
                                         "el", "em", "en", "eo", "es", "et", "fa", "fi", "fr", "he", "hi",
                                         "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk",
                                         "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru", "sk", "sl",
                                         "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

/// The host reads these to place its advertisements.
void storeAdvertisementLayout() {
    settings().setFloat("AdScaleRatio", 1);
    settings().flush();
    settings().setFloat("Scale_Ratio", 1);
    settings().flush();
    settings().setBool("Ad_Gravity_Bottom", true);
    settings().flush();
}

}  // namespace

GameApp::GameApp() {
    resetGlobals();
}

bool GameApp::didFinishLaunching() {
    My_ScreenSize = kDesignFrame;
    director().setFrameSize(My_ScreenSize);

    const auto chosen = chosenLanguage();
    LanguageID = chosen ? *chosen : getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);

    storeAdvertisementLayout();
    unlockFirstLevel();
    director().replaceScene(SplashScreen::scene());
    return true;
}

void GameApp::didEnterBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().pauseMusic();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApp::willEnterForeground() {
    director().resume();
    audio().resumeMusic();
    audio().resumeAllEffects();
    audio().setEffectsVolume(1);
    // The volume was set to 0 on the way to the background, so with the music switched off the
    // resumed track goes on unheard.
    if (Music == 1) audio().setMusicVolume(kMusicVolume);
}

int GameApp::getCurrentLanguageID() {
    const std::string code = host().call({HostClass::Utility, "getCurrentLanguage", Signature::ReturnsText});
    // The whole text must match: en is found, while en-US gives kDefaultLanguageID, like any other
    // code not in the table.
    const auto found = std::find(deviceLanguageCodes.begin(), deviceLanguageCodes.end(), code);
    return found == deviceLanguageCodes.end() ? kDefaultLanguageID
                                              : static_cast<int>(found - deviceLanguageCodes.begin());
}

void GameApp::ShowFullScreenAd() {
    host().call({HostClass::BaseActivity, "showInterstitialAd", Signature::Void});
}

}  // namespace lullamoor
