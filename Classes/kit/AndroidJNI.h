#pragma once

#include <string_view>

/// The host's calls to the game. They belong on the game thread.
namespace lullamoor::AndroidJNI {

/// `percent` is the share of the height that the game may keep, as decimal text.
void ScaleMyView(std::string_view percent);

/// The camera has left its photo in the writable directory.
void CamaraCallback();

void isAdColonyAdAvailable();
void AdColonyVideoShown();

}  // namespace lullamoor::AndroidJNI
