#pragma once

// What every scene uses of the engine. Skeletons, labels, bars and scroll views are included where needed.

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace lullamoor {

using namespace engine;

/// Every position and size in the game is given in this frame, which is stretched over the whole screen.
inline constexpr Size kDesignFrame{1024, 768};
inline constexpr Vec2 kFrameCentre{512, 384};

/// Where a node waits that must disappear for a while.
inline constexpr Vec2 offStagePoint{50000, 50000};

}  // namespace lullamoor
