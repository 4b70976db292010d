/*
 * Lets the child pick one of four portraits and starts the game that matches the running level.
 * touchesBegan keeps which_char in step with the ticked portrait. When the proceed button accepts
 * a tap, startGame turns that portrait number into the game's own numbering and opens its scene.
 */
#include "Classes/shell/Character_Selection1.h"

#include "Classes/craft/lm_dressupview.h"
#include "Classes/play/Phase4_Cycle_Race.h"
#include "Classes/play/Phase9_Jumping.h"

namespace lullamoor {
namespace {

constexpr GirlPicker::Look kLook{
    .screenName = "Character Selection1",
    .background = "dressup_Background.png",
    .proceedPoint = {950, 691},
    .headings = {{
        {"选择任意一个字符", 45},
        {"Choisissez un caractère quelconque", 30},
        {"Wählen Sie ein beliebiges Zeichen", 30},
        {"Elija cualquier carácter", 45},
        {"Выберите любой один символ", 30},
        {"임의의 한 문자를 선택", 45},
        {"任意の1文字を選択してください", 30},
        {"Kies voor ieder willekeurig karakter", 30},
        {"ااختيار أي حرف واحد", 45},
        {"किसी भी एक चरित्र को चुनें", 30},
        {"Choose any one character", 45},
    }},
    .prompt = {"choose your favorite charecter .mp3", 2.14f},
};

struct Game {
    int level;
    std::array<int, kGirlCount> girlNumbers;  ///< How that game's pictures number our girls 1 to 4.
    Ptr<Scene> (*scene)();
};

constexpr std::array kGames{
    Game{4, {1, 2, 3, 4}, &Phase4_Cycle_Race::scene},
    Game{6, {1, 3, 2, 4}, &lm_dressupview::scene},
    Game{9, {1, 4, 3, 2}, &Phase9_Jumping::scene},
};

}  // namespace

Character_Selection1::Character_Selection1() : GirlPicker(kLook, 1) {}

void Character_Selection1::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    if (const int girl = girlAt(point); girl != kNoGirl) {
        if (toggle(girl)) which_char = isPicked(girl) ? girl : kNoGirl;
    } else if (pressProceed(point)) {
        startGame();
    }
}

void Character_Selection1::startGame() {
    // Each level stands in the table once, so one pass converts which_char once; a level that is
    // not there opens nothing.
    for (const Game& game : kGames) {
        if (game.level != Running_View) continue;
        // Portrait 2 in level 6 reads index 1 and becomes 3. The button works only with one girl
        // picked, so the index is 0 to 3.
        which_char = game.girlNumbers.at(which_char - 1);
        turnPageTo(game.scene());
    }
}

}  // namespace lullamoor
