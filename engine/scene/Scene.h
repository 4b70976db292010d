#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of everything on one screen.
class Scene : public Node {};

}  // namespace engine
