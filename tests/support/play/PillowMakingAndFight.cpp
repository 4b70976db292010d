#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "engine/log/Log.h"
#include "tests/support/play/PillowSteps.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace pillow {
namespace {

using engine::distanceBetween;
using engine::formatted;

constexpr Vec2 kMiddle{512, 384};
constexpr std::array kGirlFaces{Vec2{158, 550}, Vec2{500, 550}, Vec2{680, 550}, Vec2{880, 550}};

constexpr const char* kRing = "Indication2.png";
constexpr const char* kCutGuide = "Pilow_Fight_Cut_Pillow1-2.png";
constexpr const char* kIron = "Pilow_Fight_Iron.png";
constexpr const char* kPinStand = "Pilow_Fight_Stand.png";
constexpr const char* kPin = "Pilow_Fight_Pin%d.png";
constexpr const char* kCotton = "Pilow_Fight_Cotton%d.png";
constexpr const char* kNeedle = "Pilow_Fight_Needle.png";
constexpr const char* kTick = "Pilow_Fight_Decorate_Right.png";
constexpr const char* kWayOn = "character_selection_back.png";
constexpr const char* kCheer = "hey we enjoyed a lot .mp3";
constexpr int kPins = 4;
constexpr int kCottonBalls = 5;
constexpr int kFabrics = 3;
const Corners kCorners{Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft};
/// The side left open for the cotton is sewn last, once the pillow is full.
const Corners kSeamOrder{Corner::TopRight, Corner::TopLeft, Corner::BottomLeft, Corner::BottomRight};

Vec2 pointOf(Corner corner) {
    constexpr std::array kPoints{Vec2{250, 590}, Vec2{780, 590}, Vec2{780, 176}, Vec2{250, 176}};
    return kPoints[static_cast<std::size_t>(corner)];
}

/// Takes a tool and carries it by way of `via`, which keeps it clear of the other rings.
void carry(Player& player, Vec2 from, Vec2 via, Vec2 to, const std::string& moment) {
    player.down(from);
    player.slideTo({from.x, via.y}, 0.1);
    player.slideTo(via, 0.1);
    player.snapshot(moment);
    player.slideTo(to, 0.15);
    player.up();
}

/// The lowest number of those pictures that is in view.
std::optional<int> firstInView(Player& player, const char* picture, int count) {
    for (int number = 1; number <= count; ++number) {
        if (player.sees(formatted(picture, number))) return number;
    }
    return std::nullopt;
}

/// Takes up the tool for a moment to see which corners light up for it, in the order given. None do while
/// it is still moving.
Corners cornersLeft(Player& player, Vec2 tool, const Corners& order) {
    player.down(tool);
    const auto rings = player.findAll(kRing);
    player.up();
    Corners left;
    for (const Corner corner : order) {
        const auto lit = [&](const ShownSprite& ring) {
            return distanceBetween(ring.box.centre(), pointOf(corner)) < 20;
        };
        if (std::ranges::any_of(rings, lit)) left.push_back(corner);
    }
    return left;
}

/// The fabric board is up, and no cloth has been laid out to be cut.
bool choosingFabric(Player& player) {
    for (int fabric = 1; fabric <= kFabrics; ++fabric) {
        if (player.sees(formatted("Pillow%d_cut1.png", fabric))) return false;
    }
    return player.sees("Pilow_Fight_Fabric(1).png");
}

bool settingsOpen(Player& player) {
    return player.sees("menu.png") &&
           distanceBetween(player.centreOf("menu.png"), player.centreOf("setting.png")) > 1;
}

/// An open settings panel lies over the cotton.
void shutSettings(Player& player) {
    if (!settingsOpen(player)) return;
    player.wait(1);  // Its buttons may still be sliding, either way.
    if (settingsOpen(player)) player.tapOn("setting.png");
}

bool creased(Player& player) {
    return firstInView(player, "Pilow_Fight_Crush%d.png", 4).has_value();
}

void trace(Player& player, const std::function<Vec2(float)>& curve) {
    player.down(curve(0));
    for (int i = 1; i <= 40; ++i) player.move(curve(static_cast<float>(i) / 40));
    player.up();
}

}  // namespace

void chooseFabric(Player& player, int fabric) {
    player.wait(1.1);
    player.snapshot("pillow-fabrics");
    player.tapOn(formatted("Pilow_Fight_Fabric(%d).png", fabric));
    player.wait(1.4);
    player.snapshot("pillow-cloth");
}

void startCut(Player& player, Corner corner) {
    carry(player, kMiddle, kMiddle - Vec2{0, 50}, pointOf(corner) - Vec2{0, 50}, "pillow-scissors-held");
}

void cut(Player& player, const Corners& order) {
    for (const Corner corner : order) {
        startCut(player, corner);
        player.wait(1);
        if (corner == Corner::TopRight) player.snapshot("pillow-cutting");
        player.wait(1.6);
    }
    player.waitUntil([&] { return player.sees(kIron); }, 3.5, "the iron");
    player.wait(0.5);
}

void iron(Player& player) {
    player.snapshot("pillow-creased");
    player.down(player.centreOf(kIron));
    for (int pass = 0; pass < 6; ++pass) {
        player.slideTo(pass % 2 ? Vec2{620, 300} : Vec2{360, 480}, 0.5);
        if (pass == 2) player.snapshot("pillow-ironing");
    }
    player.up();
    player.wait(1.1);
}

void placePin(Player& player, int number, Corner corner) {
    constexpr Vec2 kPinAboveFinger{0, 140};
    carry(player, player.centreOf(formatted(kPin, number)), kMiddle - kPinAboveFinger,
          pointOf(corner) - kPinAboveFinger, "pillow-pin-held");
}

void pin(Player& player, const Corners& order) {
    player.snapshot("pillow-pins");
    for (const Corner corner : order) placePin(player, firstInView(player, kPin, kPins).value(), corner);
    player.wait(1.1);
}

void startSeam(Player& player, Corner corner) {
    const Vec2 goal = pointOf(corner) + Vec2{50, 100};
    carry(player, player.centreOf(kNeedle), {kMiddle.x, goal.y}, goal, "pillow-needle-held");
}

void sew(Player& player, const Corners& order) {
    for (const Corner corner : order) {
        startSeam(player, corner);
        player.wait(1);
        player.snapshot("pillow-sewing");
        player.wait(1.6);
    }
    player.wait(0.5);
}

void stuff(Player& player) {
    // A ball on its way back cannot be taken, and is left for another go.
    for (int tries = 0; tries < kCottonBalls; ++tries) {
        const auto ball = firstInView(player, kCotton, kCottonBalls);
        if (!ball) break;
        const Vec2 rest = player.centreOf(formatted(kCotton, *ball));
        carry(player, rest, rest, {731, 470}, formatted("pillow-cotton-%d", *ball));
    }
    player.wait(1.1);
}

void sewShut(Player& player) {
    startSeam(player, Corner::BottomRight);
    player.wait(1.2);
    player.snapshot("pillow-last-seam");
    player.wait(6.4);
}

void draw(Player& player) {
    player.tapOn("Pilow_Fight_Color1.png");
    trace(player, [](float along) {
        const float t = along * 2 * std::numbers::pi_v<float>;
        return Vec2{400 + 128 * std::pow(std::sin(t), 3.f), 460 + 104 * std::cos(t) - 40 * std::cos(2 * t) -
                                                                16 * std::cos(3 * t) - 8 * std::cos(4 * t)};
    });
    player.tapOn("Pilow_Fight_Color4.png");
    trace(player, [](float along) { return Vec2{570 + 240 * along, 400 + 70 * std::sin(12 * along)}; });
    player.snapshot("pillow-painting");
}

void finishWith(Player& player, const std::string& button) {
    player.tapOn(button);
    player.wait(1.6);
    player.snapshot("pillow-finished");
}

void goToFight(Player& player) {
    player.tapOn(kWayOn);
    player.waitForScreen(kFight, 1);
    player.wait(0.2);
}

void throwAt(Player& player, int girl) {
    player.tap(kGirlFaces.at(girl - 1));
    player.wait(0.6);
    player.snapshot("fight-throw");
    player.wait(0.6);
    player.snapshot(formatted("fight-landed-%d", girl));
    player.wait(0.2);
}

void winFight(Player& player) {
    // Whoever ducked gets another pillow in the next round. A fight already won only waits for the map.
    const int cheers = player.timesHeard(kCheer);
    for (int throws = 0; throws < 40 && player.timesHeard(kCheer) == cheers && player.screen() == kFight;
         ++throws) {
        throwAt(player, throws % 4 + 1);
        player.wait(0.15);
    }
    player.snapshot("fight-won");
    player.waitForScreen(Player::kMap, 3);
}

/// Does the next thing the pillow needs, as far as it has got; or, while a tool is on its way, waits a
/// moment.
void makeMore(Player& player) {
    if (choosingFabric(player)) return chooseFabric(player, 1);
    if (player.sees(kCutGuide)) {
        const Corners left = cornersLeft(player, kMiddle, kCorners);
        return left.empty() ? player.wait(0.2) : cut(player, left);
    }
    if (creased(player) && player.sees(kIron)) return iron(player);
    if (player.sees(kPinStand)) {
        const Vec2 firstPin = player.centreOf(formatted(kPin, firstInView(player, kPin, kPins).value()));
        return pin(player, cornersLeft(player, firstPin, kCorners));
    }
    if (player.sees(kNeedle)) {
        const Corners left = cornersLeft(player, player.centreOf(kNeedle), kSeamOrder);
        if (left.empty()) return player.wait(0.2);
        return left.back() == Corner::BottomRight ? sewShut(player) : sew(player, left);
    }
    if (firstInView(player, kCotton, kCottonBalls)) return stuff(player);
    if (player.sees(kWayOn)) return goToFight(player);
    if (player.sees(kTick)) {
        // The panel may still be growing, or be on its way out after a tap.
        player.wait(1.1);
        if (player.sees(kTick)) {
            draw(player);
            finishWith(player, kTick);
        }
        return;
    }
    player.wait(0.2);
}

}  // namespace pillow

void playPillowMakingAndFight(Player& player) {
    using namespace pillow;
    shutSettings(player);
    for (const double end = player.time() + 120; player.screen() == kMaking; makeMore(player)) {
        if (player.time() > end) throw std::runtime_error("the pillow got no further");
    }
    if (player.screen() != kFight) return;
    player.wait(2);
    player.snapshot("fight-start");
    winFight(player);
}

}  // namespace lullamoor
