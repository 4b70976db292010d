#pragma once

#include "engine/app/Application.h"

namespace lullamoor {

inline constexpr float kMusicVolume = 0.3f;

/// The game's entry: what happens at launch, and on the way to the background and back.
class GameApp : public engine::Application {
public:
    GameApp();

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// The device's language in the host's numbering, 0..54, which is not that of `Language`.
    static int getCurrentLanguageID();

    static void ShowFullScreenAd();
};

}  // namespace lullamoor
