#include "engine/scene/PageTurn.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/action/Time.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr int kColumns = 64;
constexpr int kRows = 48;
constexpr float kRollRadius = 70;
constexpr float kHalfRoll = std::numbers::pi_v<float> * kRollRadius;
constexpr float kShadowWidth = 60;

/// The fold is slanted, so that the lower right corner is the last to settle.
constexpr Vec2 kAcrossFold{0.96f, -0.28f};
constexpr Vec2 kAlongFold{0.28f, 0.96f};

/// Where a point of the page lies when all beyond `fold` is wrapped round a roll and laid back.
Renderer::Corner curled(Vec2 point, float fold) {
    const float beyond = std::max(glm::dot(point, kAcrossFold) - fold, 0.f);
    const float sine = std::sin(std::min(beyond, kHalfRoll) / kRollRadius);
    const float reach = kRollRadius * sine - std::max(beyond - kHalfRoll, 0.f);
    const auto light = static_cast<std::uint8_t>(255 - 80 * sine * sine);
    return {point + kAcrossFold * (reach - beyond), point, {light, light, light, 255}};
}

}  // namespace

PageTurn::PageTurn(Ptr<Scene> covered, float seconds, Size frame)
    : covered_(std::move(covered)),
      seconds_(seconds),
      page_(static_cast<int>(frame.x), static_cast<int>(frame.y)) {}

bool PageTurn::isOver() const {
    return hasReached(steps_ * kStepSeconds, seconds_);
}

void PageTurn::draw(Renderer& renderer, const Scene& page) {
    renderer.drawInto(page_, Renderer::Afterwards::Nothing, [&] {
        renderer.clear({0, 0, 0, 255});
        page.visit(renderer);
    });
    covered_->visit(renderer);

    Texture& picture = *page_.texture();
    const Size frame = picture.size();
    const auto progress = static_cast<float>(steps_ * kStepSeconds / seconds_);
    const float fold = std::lerp(frame.y * kAcrossFold.y - kRollRadius, frame.x * kAcrossFold.x, progress);

    const Vec2 edge = kAcrossFold * (fold + kRollRadius * 0.8f);
    const Vec2 width = kAcrossFold * kShadowWidth;
    const Vec2 length = kAlongFold * (frame.x + frame.y);
    constexpr Pixel kShade{0, 0, 0, 110};
    renderer.drawQuad(picture, {{{edge - length, {0, 0}, kShade},
                                 {edge - length + width, {0, 0}, {}},
                                 {edge + length, {0, 0}, kShade},
                                 {edge + length + width, {0, 0}, {}}}});

    // From the upper left on, what is drawn later has always been lifted higher.
    const Size cell = frame / Size{kColumns, kRows};
    const auto corner = [&](int column, int row) { return curled(cell * Vec2{column, row}, fold); };
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kRows - 1; row >= 0; --row) {
            renderer.drawQuad(picture,
                              {corner(column, row), corner(column + 1, row), corner(column, row + 1),
                               corner(column + 1, row + 1)},
                              kReplace);
        }
    }
}

}  // namespace engine
