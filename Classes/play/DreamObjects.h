/*
 * Holds fixed tables of nine things, each cut into three to five parts, and the lookup from a file
 * number to its entry. An entry refers to its parts through a span, which copies nothing, so the
 * part arrays stand at namespace scope and last as long as the program. It is constant data, so
 * nothing has to be set up before use.
 */
#pragma once

#include <array>
#include <span>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// One piece of a dreamt-of thing.
struct DreamPart {
    // Not the part's place in the tray: the whale's tray begins with picture 2.
    int picture;  ///< The number in its two file names.
    float trayX;
    Vec2 targetCorner;
    Vec2 finalPoint;
    // Copies finalPoint unless given, so it has to be declared after it. Only the whale's picture
    // 4 gives its own, 10 to the left of its final point.
    Vec2 burstPoint = finalPoint;
};

struct DreamObject {
    Vec2 silhouettePoint;
    std::span<const DreamPart> parts;  ///< In the order of the tray.
    bool needsFreshTouch = false;      ///< The touch that opens the popup lifts none of its parts.
};

namespace dreams {

// Here and in the tables below, trayX rises from one part to the next.
inline constexpr DreamPart kTeddy[]{{1, 350, {560, 374}, {567, 381}},
                                    {2, 460, {428, 377}, {435, 383}},
                                    {3, 525, {557, 448}, {563, 454}},
                                    {4, 625, {427, 449}, {433, 456}},
                                    {5, 690, {492, 471}, {499, 478}}};
inline constexpr DreamPart kSundae[]{{1, 387, {493, 416}, {501, 423}},
                                     {2, 505, {444, 474}, {451, 480}},
                                     {3, 584, {524, 442}, {531, 449}},
                                     {4, 670, {493, 370}, {500, 376}}};
inline constexpr DreamPart kTrain[]{
    {1, 366, {538, 435}, {543, 443}}, {2, 505, {463, 470}, {470, 477}}, {3, 648, {463, 403}, {470, 413}}};
inline constexpr DreamPart kTeapot[]{{1, 380, {494, 422}, {499, 428}},
                                     {2, 495, {494, 491}, {498, 497}},
                                     {3, 556, {374, 480}, {380, 487}},
                                     {4, 615, {620, 468}, {627, 474}},
                                     {5, 680, {486, 379}, {492, 385}}};
inline constexpr DreamPart kRocket[]{{1, 380, {560, 416}, {566, 422}},
                                     {2, 495, {388, 420}, {394, 426}},
                                     {3, 580, {382, 367}, {388, 363}},
                                     {4, 660, {317, 404}, {323, 410}}};
inline constexpr DreamPart kOwl[]{{1, 380, {389, 445}, {395, 451}},
                                  {2, 495, {602, 442}, {608, 448}},
                                  {3, 580, {495, 351}, {501, 357}},
                                  {4, 660, {495, 496}, {502, 500}}};
inline constexpr DreamPart kElephant[]{
    {1, 380, {548, 330}, {554, 336}}, {2, 520, {447, 432}, {453, 438}}, {3, 640, {565, 431}, {571, 437}}};
inline constexpr DreamPart kMoon[]{
    {1, 380, {582, 353}, {588, 360}}, {2, 520, {593, 387}, {599, 393}}, {3, 655, {469, 416}, {475, 422}}};
inline constexpr DreamPart kWhale[]{{2, 370, {448, 470}, {451, 477}},
                                    {1, 480, {580, 483}, {584, 491}},
                                    {3, 575, {610, 435}, {615, 442}},
                                    {4, 675, {470, 380}, {475, 386}, {465, 386}}};

inline constexpr Vec2 kHigh{500, 445}, kLow{500, 423};
// An entry's place is its file number less one, so moving entries would pair them with the wrong
// pictures. A new thing goes at the end, and the 9 has to grow with it.
inline constexpr std::array<DreamObject, 9> kObjects{{{kHigh, kTeddy, true},
                                                      {kHigh, kSundae},
                                                      {kHigh, kTrain},
                                                      {kLow, kTeapot},
                                                      {kLow, kRocket},
                                                      {kLow, kOwl},
                                                      {kLow, kElephant},
                                                      {kLow, kMoon},
                                                      {kHigh, kWhale, true}}};

}  // namespace dreams

inline constexpr int kDreamObjectCount = dreams::kObjects.size();

/// By the number in its file names, from 1.
constexpr const DreamObject& dreamObject(int number) {
    // Number 1 gives entry 0, and 9 gives entry 8. For 0, which turns into a huge index, and for
    // 10, at() throws std::out_of_range; in a constant expression either one fails to compile.
    return dreams::kObjects.at(number - 1);
}

}  // namespace lullamoor
