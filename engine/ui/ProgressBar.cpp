/*
 * Draws the part of a texture that a percentage uncovers, using one rectangle as both source and
 * target so that the picture is cropped and not squeezed.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/log/Log.h"

namespace engine {

ProgressBar::ProgressBar(const std::string& picture, Vec2 position) : texture_(textureCache().get(picture)) {
    setContentSize(texture_->size());
    setAnchor({0.5f, 0.5f});
    setPosition(position);
}

void ProgressBar::setPercentage(float percentage) {
    // A percentage that is not a number fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) const {
    // At 25 percent, a picture 200 wide with a rate of 1 hides 150. A midpoint of 0 shows 0 to 50,
    // and one of 0.5 shows 75 to 125.
    const Size hidden = texture_->size() * changeRate_ * (1 - percentage_ / 100);
    const Vec2 low = hidden * midpoint_;
    const Rect shown = Rect::between(low, low + texture_->size() - hidden);
    renderer.drawPicture(*texture_, shown, shown, toWorld, tint());
}

Action progressFromTo(float seconds, float from, float to) {
    return tween(seconds, [=](Node& node, float fraction) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        bar ? bar->setPercentage(std::lerp(from, to, fraction))
            : logAssert("only a progress bar has a percentage");
    });
}

}  // namespace engine
