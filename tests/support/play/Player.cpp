/*
 * Plays the headless game by touch and judges its state from the events it has reported and the
 * sprites it shows. Waiting for something goes through waitUntil, which steps the host until a
 * condition holds or patience runs out. The step override also checks the break-off moment, so a
 * play-through can be cut short from deep inside its calls. The map functions build on this:
 * openLevel launches if need be, turns the map and taps the middle, where the wanted level must
 * lie by then.
 */
#include "tests/support/play/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/image/Png.h"
#include "engine/log/Log.h"

namespace lullamoor {

using namespace engine;

namespace {

constexpr Vec2 kMiddleButton{512, 409};
// The trailing space keeps out longer keys that merely begin the same.
constexpr std::string_view kLevelStored = "levelNoSeq ";

// Not a std::exception, so a handler for those cannot swallow it on its way up to breakOffWhen.
struct BrokenOff {};

}  // namespace

void Player::unlockUpTo(int level) {
    settings().setInt("levelNoSeq", level);
    settings().flush();
}

void Player::goToMap() {
    waitForScreen(kTitle);
    wait(2.3);
    tapOn("mainscreen_play.png");
    waitForScreen(kMap);
    wait(3.6);
}

void Player::openLevel(int level) {
    if (screen().empty()) {
        // Progress is raised but not lowered: with 5 stored, opening level 3 leaves the 5 in
        // place.
        if (storedLevel() < level) unlockUpTo(level);
        goToMap();
    }
    waitForScreen(kMap);
    wait(3.6);
    turnMapTo(level);
    tap(kMiddleButton);
    waitUntil([&] { return screen() != kMap; }, 2, formatted("level %d to open", level));
}

void Player::turnMapTo(int level) {
    const std::string wanted = formatted("levelscreen_level%d.png", level);
    for (int turns = 0; turns < 12; ++turns) {
        // Taken from sprites() and not from find, which would leave out a level picture that is
        // still beyond the edge.
        const auto all = sprites();
        const float x = std::ranges::find(all, wanted, &ShownSprite::picture)->box.centre().x;
        if (std::abs(x - kMiddleButton.x) < 1) return;
        // The finger pulls the picture towards the middle: with it at x = 900, the drag runs left
        // from 512 to 262.
        drag(kMiddleButton, kMiddleButton + Vec2{x > kMiddleButton.x ? -250 : 250, 0}, 0.2);
        wait(0.5);
    }
    throw std::runtime_error("the map does not turn to " + wanted);
}

void Player::pickGirls(std::initializer_list<int> girls) {
    const std::string picker = screen();
    if (!picker.starts_with("Character Selection")) return;
    for (const int girl : girls) {
        const std::string portrait = formatted("character_selection_%d.png", girl);
        // A tick belongs to the girl whose portrait box holds its centre, since all ticks share
        // one picture.
        const auto isHers = [&](const ShownSprite& tick) {
            return find(portrait).box.contains(tick.box.centre());
        };
        // A girl who is in the middle of a bounce takes no tap.
        const auto settled = [&] {
            // Full opacity on this button means that enough girls are ticked, so the wait ends
            // even if this girl is not one of them.
            if (find("character_selection_back.png").opacity == 255) return true;
            if (std::ranges::any_of(findAll("dec_Right-icon.png"), isHers)) return true;
            tapOn(portrait);
            return false;
        };
        // `settled` taps the portrait again on each step until the tick shows, so a tap lost to a
        // bounce does no harm.
        waitUntil(settled, 5, formatted("girl %d to be ticked", girl));
    }
    tapOn("character_selection_back.png");
    waitUntil([&] { return screen() != picker; }, 1, "the picker to go on");
    wait(0.1);
}

void Player::leaveByPanel() {
    // In the closed panel the menu button lies right on the gear, so centres less than half a unit
    // apart mean it must be opened first.
    if (distanceBetween(centreOf("menu.png"), centreOf("setting.png")) < 0.5f) tapOn("setting.png");
    wait(1.1);
    tapOn("menu.png");
    waitForScreen(kMap, 1);
}

void Player::waitUntil(const std::function<bool()>& happened, double patience, const std::string& what) {
    // The condition is tested before the deadline: what already holds costs no step, and what
    // comes true in the last step still counts.
    for (const double end = time() + patience; !happened(); step()) {
        if (time() >= end) throw std::runtime_error("waited in vain for " + what + " on " + screen());
    }
}

void Player::waitForScreen(const std::string& name, double patience) {
    waitUntil([&] { return screen() == name; }, patience, name);
}

void Player::breakOffWhen(std::function<bool()> moment, const std::function<void()>& playing) {
    breakOffMoment_ = std::move(moment);
    try {
        playing();
    } catch (const BrokenOff&) {
    }
    // Cleared before the fingers are lifted, so that no later step can throw BrokenOff with nobody
    // there to catch it.
    breakOffMoment_ = {};
    up();
}

void Player::step() {
    HeadlessHost::step();
    // Asked after the host has stepped, so the moment is judged by the state that the step has
    // just produced.
    if (breakOffMoment_ && breakOffMoment_()) throw BrokenOff{};
}

std::string Player::screen() const {
    const auto last = std::find_if(events().rbegin(), events().rend(),
                                   [](const Event& event) { return event.kind == "screen"; });
    return last == events().rend() ? "" : last->text;
}

int Player::timesHeard(const std::string& file) const {
    return static_cast<int>(std::ranges::count(events("sound"), file));
}

int Player::storedLevel() const {
    int level = 0;
    for (const std::string& stored : events("store")) {
        // The last entry wins, and without one the level is 0, below every real level: "levelNoSeq
        // 5" gives 5.
        if (stored.starts_with(kLevelStored)) level = std::stoi(stored.substr(kLevelStored.size()));
    }
    return level;
}

std::vector<ShownSprite> Player::findAll(const std::string& picture) {
    auto found = sprites();
    std::erase_if(found, [&](const ShownSprite& one) {
        return one.picture != picture || !one.reachable || one.opacity == 0;
    });
    return found;
}

ShownSprite Player::find(const std::string& picture) {
    const auto found = findAll(picture);
    if (found.empty()) throw std::runtime_error(picture + " is not in view on " + screen());
    // The list runs from back to front, so the last one lies on top.
    return found.back();
}

void Player::snapshot(const std::string& name) {
    if (onSnapshot) onSnapshot(name);
    const char* folder = std::getenv("LULLAMOOR_SHOTS");
    if (folder && !writePng(formatted("%s/%s.png", folder, name.c_str()), shot(), Alpha::Drop)) {
        throw std::runtime_error("no picture could be left in " + std::string(folder));
    }
}

}  // namespace lullamoor
