#pragma once

#include "Classes/kit/SceneFrame.h"

namespace lullamoor {

/// One picture for a moment, before the title screen.
class SplashScreen : public Layer, public SceneFactories<SplashScreen> {
public:
    SplashScreen();

private:
    void RunMyScene();
};

}  // namespace lullamoor
