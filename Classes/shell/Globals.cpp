/*
 * Puts the shared globals back to their launch values; resetGlobals ends with resetManicure, which
 * can also be called alone to clear just the manicure.
 */
#include "Classes/shell/Globals.h"

#include "Classes/shell/Language.h"

namespace lullamoor {

void resetGlobals() {
    My_ScreenSize = {0, 0};
    Running_View = which_char = Music = Which_Page = 1;
    select_char1 = {};
    pilow_no = isScrollLayerFirstTime = 0;
    LanguageID = kDefaultLanguageID;
    ScalePixels = 100;
    IsScaleWithAnimation = Photo_Capture = false;
    resetManicure();
}

void resetManicure() {
    scrollMoveStop = 0;
    // Empty braces set the flag of every nail to false, and below also every colour and design
    // number to 0.
    Nail = NailVIEW2 = Cut = CutVIEW2 = {};
    ChangeTextureForNail = ChangeTextureForNailVIEW2 = {};
    ChangeColorTextureForNail = ChangeColorTextureForNailVIEW2 = {};
    clrsclsetting = clr2sclsetting = txtsclsetting = txt2sclsetting = {};
    onetimechk = onetimechk2 = NailVIEWComplete = NailVIEW2Complete = NailVIEWFirsttime = false;
}

}  // namespace lullamoor
