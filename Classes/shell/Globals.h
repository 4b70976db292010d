#pragma once

#include <array>

#include "engine/math/Geometry.h"

// What the scenes hand each other. None of it is stored; `resetGlobals` gives the values at launch.

namespace lullamoor {

inline constexpr int kLevelCount = 12;
inline constexpr int kGirlCount = 4;
inline constexpr int kNoGirl = 5;

inline engine::Size My_ScreenSize;

/// The level being played, 1..12.
inline int Running_View;

/// The girl picked on the one-girl picker, in the numbering of the level she plays in.
inline int which_char;

/// 1 in the slots (1..4) of the girls picked on the two-girl picker.
inline std::array<int, kGirlCount + 1> select_char1;

/// Only ever logged.
inline constexpr int char_no1 = 0, char_no2 = 0;

/// The fabric, 1..3, of the pillow that was made last.
inline int pilow_no;

/// The language of on-screen texts: see `Language`.
inline int LanguageID;

/// 1 while the music is on.
inline int Music;

/// The share of the height, in percent, that the host leaves us, and whether it has just changed.
inline float ScalePixels;
inline bool IsScaleWithAnimation;

/// The host's camera photo is ready.
inline bool Photo_Capture;

/// The page that the level map's strip last rested on, and 1 once its opening sweep has been shown.
inline int Which_Page;
inline int isScrollLayerFirstTime;

/// 1 while a brush stroke runs in the manicure salon.
inline int scrollMoveStop;

// The manicure of the first hand and of the second. Nail n is at index n - 1.

template <class Value>
using PerNail = std::array<Value, 5>;

inline PerNail<bool> Nail, NailVIEW2;                                 ///< Cleaned.
inline PerNail<bool> Cut, CutVIEW2;                                   ///< Filed.
inline PerNail<int> ChangeTextureForNail, ChangeTextureForNailVIEW2;  ///< Polish colour, 0 for none.
inline PerNail<int> ChangeColorTextureForNail, ChangeColorTextureForNailVIEW2;  ///< Design, 0 for none.
inline PerNail<bool> clrsclsetting, clr2sclsetting;                             ///< Has ever had a colour.
inline PerNail<bool> txtsclsetting, txt2sclsetting;                             ///< Has ever had a design.
inline bool onetimechk, onetimechk2;                                            ///< Completion was shown.
inline bool NailVIEWComplete, NailVIEW2Complete;
inline bool NailVIEWFirsttime;  ///< The hub has been left towards a hand.

inline bool bothHandsComplete() {
    return NailVIEWComplete && NailVIEW2Complete;
}

void resetGlobals();
void resetManicure();

}  // namespace lullamoor
