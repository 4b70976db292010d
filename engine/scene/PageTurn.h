#pragma once

#include "engine/graphics/RenderTarget.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A page turned backwards: the new scene uncurls from the left and settles over the old one.
class PageTurn {
public:
    PageTurn(Ptr<Scene> covered, float seconds, Size frame);

    void advance() { ++steps_; }
    bool isOver() const;
    void draw(Renderer& renderer, const Scene& page);

private:
    Ptr<Scene> covered_;
    float seconds_;
    int steps_ = 0;
    RenderTarget page_;
};

}  // namespace engine
