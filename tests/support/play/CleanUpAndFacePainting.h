#pragma once

#include "tests/support/play/Player.h"

// The steps of level 7, for whoever wants to stop half way. Things are numbered from 1, as their pictures
// are.

namespace lullamoor::level7 {

inline constexpr const char* kFacePainting = "LM_Face Paint View";
inline constexpr const char* kBag = "Trash_view_Dustbin_Bag.png";
inline constexpr const char* kMop = "Trash_view_dust-cleaner.png";
inline constexpr const char* kBrush = "face_paint_view_tuthBrush.png";
inline constexpr const char* kTick = "face_paint_view_Right.png";

std::string trashPicture(int piece);
std::string dustPicture(int spot);

/// Each of these waits until the game takes touches again. The piece must still lie on the floor.
void bagTrash(Player& player, int piece);
void binTheBag(Player& player);
void closeTheBin(Player& player);

/// With the mop in hand, makes that many moves over a point of the floor.
void scrub(Player& player, Vec2 point, int moves);

/// What is left of the clean-up, seen from how the room looks, until the four girls lie in their beds.
void cleanTheRoom(Player& player);

/// Carries the brush to a girl and lets go; her board has only just begun to open.
void brushOnto(Player& player, int girl);
void openBoard(Player& player, int girl);

/// Taps a tool's icon, scrolls its list to the item and taps that.
void choose(Player& player, const std::string& tool, const std::string& item);
void keepFace(Player& player);

}  // namespace lullamoor::level7
