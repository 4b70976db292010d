#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture of which only a percentage shows, anchored at its centre. It starts at 0 and fills from the
/// left.
class ProgressBar : public Node {
public:
    explicit ProgressBar(const std::string& picture, Vec2 position = {0, 0});

    /// The point, as a fraction of the picture, that the bar grows from.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }

    /// 1 for an axis along which the bar grows, 0 for one along which it is always whole.
    void setChangeRate(Vec2 rate) { changeRate_ = rate; }

    float percentage() const { return percentage_; }

    /// Kept within 0 and 100.
    void setPercentage(float percentage);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    Ptr<Texture> texture_;
    Vec2 midpoint_{0, 0};
    Vec2 changeRate_{1, 0};
    float percentage_ = 0;
};

/// Takes a progress bar from one percentage to exactly the other.
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine
