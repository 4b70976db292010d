/*
 * Draws a page turn as a grid of textured cells. Each draw renders the new scene into an
 * off-screen page, draws the old scene, and lays the page over it: flat up to a slanted fold,
 * wrapped round a roll beyond it. The fold's place follows from the steps counted by advance, and
 * moves right until the page lies flat. Shadows and paper go on between and after the two sides of
 * the page, so the drawing order matters.
 */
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
// The length of page that covers half the roll, about 220 for a radius of 70.
constexpr float kHalfRoll = std::numbers::pi_v<float> * kRollRadius;
constexpr float kShadowWidth = 60;

/// The fold is slanted, so that the lower right corner is the last to settle.
constexpr Vec2 kAcrossFold{0.96f, -0.28f};
// At right angles to kAcrossFold, as 0.96 * 0.28 - 0.28 * 0.96 = 0. Both have length 1, so a dot
// product with them is a distance.
constexpr Vec2 kAlongFold{0.28f, 0.96f};

/// The back of the page is paper through which the picture only just shows.
constexpr Color kPaper{255, 248, 240};
constexpr int kPaperOpacity = 222;

/// The lifted part's shadow is cast several times, each a little further, to soften its edge.
constexpr int kShadowLayers = 3;
constexpr Vec2 kShadowStep{-4, -5};
constexpr Pixel kShadowLayer{0, 0, 0, 24};

using Quads = std::vector<Renderer::Quad>;

/// How far past the fold a point of the flat page is.
float beyondFold(Vec2 point, float fold) {
    return std::max(glm::dot(point, kAcrossFold) - fold, 0.f);
}

/// Where a point of the page lies when all beyond `fold` is wrapped round a roll and laid back.
Renderer::Corner curled(Vec2 point, float fold) {
    const float beyond = beyondFold(point, fold);
    const float sine = std::sin(std::min(beyond, kHalfRoll) / kRollRadius);
    // Reach is the signed distance from the fold after curling. At 110 beyond, a quarter turn, the
    // sine is about 1, so reach is 70 and light 185. At 320 the sine is 0 and the 100 left past
    // the half roll lies flat, giving a reach of -100. Points before the fold have 0 and do not
    // move.
    const float reach = kRollRadius * sine - std::max(beyond - kHalfRoll, 0.f);
    const auto light = static_cast<std::uint8_t>(255 - 70 * sine * sine);
    return {point + kAcrossFold * (reach - beyond), point, {light, light, light, 255}};
}

struct CurledPage {
    Quads faceUp;
    Quads faceDown;
};

CurledPage curl(Size page, float fold) {
    const Size cell = page / Size{kColumns, kRows};
    const auto corner = [&](int column, int row) { return curled(cell * Vec2{column, row}, fold); };
    CurledPage sides;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kRows - 1; row >= 0; --row) {
            // Past a quarter turn the sheet leans back and shows its reverse. The cell's lower
            // right corner decides, being the furthest beyond the fold. Columns run rightwards and
            // rows downwards, so within each the cells lifted higher are drawn later, over the
            // lower ones.
            const bool overTheTop = beyondFold(cell * Vec2{column + 1, row}, fold) > kHalfRoll / 2;
            (overTheTop ? sides.faceDown : sides.faceUp)
                .push_back({corner(column, row), corner(column + 1, row), corner(column, row + 1),
                            corner(column + 1, row + 1)});
        }
    }
    return sides;
}

void drawRollShadow(Renderer& renderer, Size page, float fold) {
    // The shade starts 56 past the fold, beneath the roll's bulge of 70, and fades out over the
    // next 60.
    const Vec2 edge = kAcrossFold * (fold + kRollRadius * 0.8f);
    const Vec2 width = kAcrossFold * kShadowWidth;
    const Vec2 length = kAlongFold * (page.x + page.y);
    constexpr Pixel kShade{0, 0, 0, 110};
    renderer.fillQuad({{{edge - length, {0, 0}, kShade},
                        {edge - length + width, {0, 0}, {}},
                        {edge + length, {0, 0}, kShade},
                        {edge + length + width, {0, 0}, {}}}});
}

void drawFlapShadow(Renderer& renderer, const Quads& flap) {
    for (Renderer::Quad quad : flap) {
        for (int layer = 0; layer < kShadowLayers; ++layer) {
            // The shift adds up on this copy of the quad, so the layers lie at (-4, -5), (-8, -10)
            // and (-12, -15) from the flap.
            for (auto& corner : quad) corner = {corner.position + kShadowStep, {0, 0}, kShadowLayer};
            renderer.fillQuad(quad);
        }
    }
}

void drawPaper(Renderer& renderer, const Quads& flap) {
    for (Renderer::Quad quad : flap) {
        for (auto& corner : quad) {
            // The red channel still carries the grey light set by curled, so the paper darkens
            // where the page bends.
            const Pixel lit = Pixel::of(kPaper, corner.tint.r);
            corner.tint = Pixel::of({lit.r, lit.g, lit.b}, kPaperOpacity);
        }
        renderer.fillQuad(quad);
    }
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
    // The duration must be above zero; the director makes a page turn only then.
    const auto progress = static_cast<float>(steps_ * kStepSeconds / seconds_);
    // Measured across the fold, the upper left corner comes first and the lower right last.
    // Starting 130 before the first hides roll and shadow off the page: for a height of 320, at
    // -89.6 - 130 = -219.6. The end, 460.8 for a width of 480, leaves nothing beyond the fold.
    const float firstFold = frame.y * kAcrossFold.y - kRollRadius - kShadowWidth;
    const float fold = std::lerp(firstFold, frame.x * kAcrossFold.x, progress);
    const auto [faceUp, faceDown] = curl(frame, fold);

    drawRollShadow(renderer, frame, fold);
    for (const auto& quad : faceUp) renderer.drawQuad(picture, quad, kReplace);
    drawFlapShadow(renderer, faceDown);
    for (const auto& quad : faceDown) renderer.drawQuad(picture, quad, kReplace);
    drawPaper(renderer, faceDown);
}

}  // namespace engine
