#include <array>
#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "tests/support/play/PillowSteps.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace pillow {
namespace {

using engine::formatted;

constexpr Vec2 kMiddle{512, 384};
constexpr std::array kGirlFaces{Vec2{158, 550}, Vec2{500, 550}, Vec2{680, 550}, Vec2{880, 550}};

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
    player.waitUntil([&] { return player.sees("Pilow_Fight_Iron.png"); }, 3.5, "the iron");
    player.wait(0.5);
}

void iron(Player& player) {
    player.snapshot("pillow-creased");
    player.down(player.centreOf("Pilow_Fight_Iron.png"));
    for (int pass = 0; pass < 6; ++pass) {
        player.slideTo(pass % 2 ? Vec2{620, 300} : Vec2{360, 480}, 0.5);
        if (pass == 2) player.snapshot("pillow-ironing");
    }
    player.up();
    player.wait(1.1);
}

void placePin(Player& player, int number, Corner corner) {
    constexpr Vec2 kPinAboveFinger{0, 140};
    carry(player, player.centreOf(formatted("Pilow_Fight_Pin%d.png", number)), kMiddle - kPinAboveFinger,
          pointOf(corner) - kPinAboveFinger, "pillow-pin-held");
}

void pin(Player& player, const Corners& order) {
    player.snapshot("pillow-pins");
    for (int number = 1; const Corner corner : order) placePin(player, number++, corner);
    player.wait(1.1);
}

void startSeam(Player& player, Corner corner) {
    const Vec2 goal = pointOf(corner) + Vec2{50, 100};
    carry(player, player.centreOf("Pilow_Fight_Needle.png"), {kMiddle.x, goal.y}, goal, "pillow-needle-held");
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
    for (int ball = 1; ball <= 5; ++ball) {
        const Vec2 rest = player.centreOf(formatted("Pilow_Fight_Cotton%d.png", ball));
        carry(player, rest, rest, {731, 470}, formatted("pillow-cotton-%d", ball));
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
    player.tapOn("character_selection_back.png");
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
    // Whoever ducked gets another pillow in the next round.
    const int cheers = player.timesHeard("hey we enjoyed a lot .mp3");
    for (int throws = 0; throws < 40 && player.timesHeard("hey we enjoyed a lot .mp3") == cheers; ++throws) {
        throwAt(player, throws % 4 + 1);
        player.wait(0.15);
    }
    player.snapshot("fight-won");
    player.waitForScreen(Player::kMap, 3);
}

}  // namespace pillow

void playPillowMakingAndFight(Player& player) {
    pillow::chooseFabric(player, 1);
    pillow::cut(player);
    pillow::iron(player);
    pillow::pin(player);
    pillow::sew(player);
    pillow::stuff(player);
    pillow::sewShut(player);
    pillow::draw(player);
    pillow::finishWith(player, "Pilow_Fight_Decorate_Right.png");
    pillow::goToFight(player);
    player.wait(2);
    player.snapshot("fight-start");
    pillow::winFight(player);
}

}  // namespace lullamoor
