#pragma once

#include <array>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The drawers of the wardrobe, from the top down.
enum class DressCategory { Design, Top, Pant, FullDress, Cap, Shoes, Toy };

inline constexpr std::array kDressCategories{
    DressCategory::Design, DressCategory::Top,   DressCategory::Pant, DressCategory::FullDress,
    DressCategory::Cap,    DressCategory::Shoes, DressCategory::Toy};

/// One value for each category.
template <class Value>
struct PerCategory {
    constexpr Value& operator[](DressCategory category) { return values[static_cast<int>(category)]; }
    constexpr const Value& operator[](DressCategory category) const {
        return values[static_cast<int>(category)];
    }

    std::array<Value, kDressCategories.size()> values{};
};

/// All that differs between the categories. Their items count from 1, as the picture names do.
struct Drawer {
    enum Carrier { Body, Head };

    int itemCount = 10;
    const char* voice;
    float lockTime = 1.5f;  ///< How long opening it keeps the others shut.
    const char* thumbnail;
    Vec2 thumbnailPoint{44, 57};
    struct {
        const char* picture;
        Carrier carrier;
        Vec2 position;
        int z;
    } worn;
    struct {
        Vec2 point;
        const char* sound;
    } sparkle;
};

inline constexpr PerCategory<Drawer> kDrawers{{{
    {.itemCount = 9,
     .voice = "let's design dress for her .mp3",
     .thumbnail = "dressup_gray%d.png",
     .thumbnailPoint = {50, 57},
     .worn = {"dressup_img_grayscale%d.png", Drawer::Head, {117, -17}, 405},
     .sparkle = {{543, 420}, "3.sparkle for full dress.mp3"}},
    {.voice = "select a beautiful dress for the baby .mp3",
     .thumbnail = "dressup_top%d.png",
     .worn = {"dressup_img_top%d.png", Drawer::Body, {98, 195}, 402},
     .sparkle = {{537, 354}, "1.sparkle for top.mp3"}},
    {.voice = "choose the bottom for her .mp3",
     .thumbnail = "dressup_pant%d.png",
     .worn = {"dressup_img_pant%d.png", Drawer::Body, {98, 222.5f}, 401},
     .sparkle = {{537, 192}, "2.sparkle for pant.mp3"}},
    {.voice = "select a beautiful dress for the baby .mp3",
     .thumbnail = "dressup_fulldress%d.png",
     .worn = {"dressup_img_fulldress%d.png", Drawer::Head, {111, -20}, 405},
     .sparkle = {{543, 420}, "3.sparkle for full dress.mp3"}},
    {.voice = "choose cap for baby .mp3",
     .thumbnail = "dressupCap%d.png",
     .worn = {"dressup_img_cap%d.png", Drawer::Head, {103, 160}, 405},
     .sparkle = {{539, 606}, "4.sparkle for cap.mp3"}},
    {.voice = "choose the foot wear for baby .mp3",
     .thumbnail = "dressup_shoes%d.png",
     .worn = {"dressup_img_shoes%d.png", Drawer::Body, {98, 46}, 401},
     .sparkle = {{537, 137}, "5.sparkle for shoes.mp3"}},
    {.voice = "select a toy for her .mp3",
     .lockTime = 1.7f,
     .thumbnail = "dressup_toy%d.png",
     .worn = {"dressup_img_toy%d.png", Drawer::Body, {207, 212}, 402},
     .sparkle = {{673, 287}, "6. sparkle for toys.mp3"}},
}}};

// The wardrobe and the design popup answer the finger alike.

inline constexpr const char* kDressUpTap = "tap nutton.mp3";

inline Action dipWhenPressed() {
    return sequence(scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1));
}

/// After a moment, brings a button that waits below its column up to its place.
inline Action riseTo(Vec2 place) {
    return sequence(delay(0.5f), moveTo(1, place));
}

}  // namespace lullamoor
