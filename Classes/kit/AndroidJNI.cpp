/*
 * Turns argument-light callbacks into state that other code can read: global flags for scaling and
 * photos, and a stored setting for reward videos. Nothing is returned to the caller.
 */
#include "Classes/kit/AndroidJNI.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Classes/shell/Globals.h"
#include "engine/bridge/Host.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"

namespace lullamoor::AndroidJNI {

using namespace engine;

namespace {

void noteRewardVideo(const char* message, bool available) {
    host().showMessageBox(message, message);
    settings().setBool("isAdColonyAdAvailable", available);
    // Written out at once, so the setting does not depend on a later flush.
    settings().flush();
}

}  // namespace

void ScaleMyView(std::string_view percent) {
    // "49" sets ScalePixels to 50. Text without a leading number counts as 0 and gives 1, and huge
    // values are clamped to the range of int before the cast.
    const long long parsed = std::strtoll(std::string(percent).c_str(), nullptr, 10);
    const int number = static_cast<int>(std::clamp<long long>(parsed, INT_MIN, INT_MAX));
    IsScaleWithAnimation = true;
    ScalePixels = static_cast<float>(number) + 1;
    logDebug("%d View Scale", number);
}

void CamaraCallback() {
    Photo_Capture = true;
    logDebug("camara final redirect");
    logDebug("IMAGE CAPTURED");
}

void isAdColonyAdAvailable() {
    noteRewardVideo("AdColony ad Available", true);
}

void AdColonyVideoShown() {
    noteRewardVideo("AdColony Video Compelte", false);
}

}  // namespace lullamoor::AndroidJNI
