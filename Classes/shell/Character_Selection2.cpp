/*
 * Lets the child tick two portraits, records them in select_char1 and opens the bouncing scene
 * when the proceed button accepts the tap.
 */
#include "Classes/shell/Character_Selection2.h"

#include "Classes/play/Bouncing_View.h"

namespace lullamoor {
namespace {

constexpr GirlPicker::Look kLook{
    .screenName = "Character Selection2",
    .background = "Bouncing_view_Background_2.png",
    .proceedPoint = {950, 700},
    .headings = {{
        {"选择任意两个字符", 45},
        {"Choisissez l'une de deux caractères", 30},
        {"Wählen Sie eine beliebige zwei Zeichen", 30},
        {"Elija cualquier dos caracteres", 30},
        {"Выберите любые два символа", 30},
        {"두 문자를 선택", 45},
        {"任意の2つの文字を選択してください", 30},
        {"Kies een twee karakter", 45},
        {"اختيار أي حرف اثنين", 45},
        {"किसी भी दो चरित्र को चुनें", 30},
        {"Choose any two character", 45},
    }},
    .prompt = {"choose any 2 characters.mp3", 2.35f},
};

}  // namespace

Character_Selection2::Character_Selection2() : GirlPicker(kLook, 2) {
    // The array is global and would otherwise still hold the girls of an earlier visit.
    select_char1 = {};
}

void Character_Selection2::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    if (const int girl = girlAt(point); girl != kNoGirl && !busy) {
        // A tap on a portrait, even one that toggle refuses, blocks the portraits for a second;
        // the proceed button still answers meanwhile.
        busy = true;
        after(1, &Character_Selection2::ActionFinished);
        // Picking girls 2 and 4 leaves a 1 at indexes 2 and 4; index 0 stays unused.
        if (toggle(girl)) select_char1.at(girl) = isPicked(girl) ? 1 : 0;
    } else if (pressProceed(point)) {
        turnPageTo(Bouncing_View::scene());
    }
}

}  // namespace lullamoor
