#pragma once

#include "tests/support/play/Player.h"

namespace lullamoor::invitation {

/// The buttons of the left column, from the top.
enum Category { Titles = 1, Textures, Frames, Colours, Checklist, Photo, Messages, Signature };

inline constexpr const char* kDone = "INVITATION_BACK_Right_Button.png";
inline constexpr const char* kPad = "INVITATION_PANAL_COLOR_pop_up.png";
inline constexpr const char* kPadAccept = "INVITATION_PANAL_COLOR_Right_Button.png";
inline constexpr const char* kSignArea = "INVITATION_BACK_Sign_Area.png";
inline constexpr const char* kChecklistClose = "INVITATION_DONT_Close.png";

/// Drags the picture's column until the picture is in view, and taps it.
void scrollToAndTap(Player& player, const std::string& picture);

// Each of these waits until the scene listens again.
void openCategory(Player& player, Category category);
void pick(Player& player, Category category, int item);

/// Writes on the open pad.
void writeName(Player& player);

/// A title, a message and a signature.
void addWhatIsNeeded(Player& player);

}  // namespace lullamoor::invitation
