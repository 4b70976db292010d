#pragma once

#include <array>
#include <optional>

#include "Classes/kit/SoundAction.h"

// What can be put on the invitation card, a family to each column of thumbnails.

namespace lullamoor {

enum class CardFamily { Titles, Textures, Frames, Colours, Messages };

enum class CardSparkle { Title, Choice, Message, Checklist, Sign };

struct CardOptions {
    /// The thumbnails' sizes are worked out from these numbers, so that a column scrolls to both its ends.
    struct Column {
        const char* thumbnail;
        float thumbnailScale;
        float spacing;
        float menuY;
        float lengthInThumbnails;
        float openOffset;
    };

    /// The button that opens the column, and what is said then.
    struct Category {
        int tag;
        Clip prompt;
        bool praiseFonts;
    };

    /// Where a chosen item lands. Colours have no picture: they tint the postcard.
    struct Picture {
        const char* name = nullptr;
        int z = 0;
        Vec2 target{0, 0};
    };

    struct Response {
        const char* sound;
        CardSparkle sparkle;
        std::optional<float> praiseAfter;
        float busyFor;
    };

    CardFamily family;
    int tagBase;  ///< Item n, counted from 1, has this tag plus n.
    int count;
    Column column;
    Category category;
    Picture picture;
    Response response;
};

inline constexpr Clip kPickWords{"selct some text for card .mp3", 1.88f};

/// In the order of `CardFamily`.
inline constexpr std::array<CardOptions, 5> kCardOptions{{
    {.family = CardFamily::Titles,
     .tagBase = 20,
     .count = 8,
     .column = {"INVITATION_PANAL_TITLETEXT_THUMB_Text_%d.png", 1, 30, 400, 11, -400},
     .category = {11, kPickWords, true},
     .picture = {"INVITATION_PANAL_TITLETEXT_Text_%d.png", 103, {530, 445}},
     .response = {"1.sparkle for title.mp3", CardSparkle::Title, 0.5f, 1}},
    {.family = CardFamily::Textures,
     .tagBase = 30,
     .count = 8,
     .column = {"INVITATION_POSTCARD_TEXTURE_THUMB_%d.png", 1, 45, 420, 14, -420},
     .category = {12, {"select the bach ground .mp3", 1.69f}, false},
     .picture = {"INVITATION_POSTCARD_TEXTURE_Texture_(%d).png", 100, {650, 384}},
     .response = {"2.sparkle for Postcard_Texture.mp3", CardSparkle::Choice, 0.3f, 1}},
    {.family = CardFamily::Frames,
     .tagBase = 40,
     .count = 6,
     .column = {"INVITATION_POSTCARD_SECOND_frame_%d.png", 1, 30, 440, 7.1f, -460},
     .category = {13, {"select the good out line .mp3", 2.11f}, false},
     .picture = {"INVITATION_POSTCARD_frame_%d.png", 102, {655, 384}},
     .response = {"3.sparkle for Postcard_Frame.mp3", CardSparkle::Choice, 0.3f, 1}},
    {.family = CardFamily::Colours,
     .tagBase = 50,
     .count = 7,
     .column = {"INVITATION_PANAL_Color_%d.png", 1, 30, 380, 9.25f, -340},
     .category = {14, {"choose your favorite color .mp3", 1.9f}, false},
     .picture = {},
     .response = {"4.sparkle for color.mp3", CardSparkle::Choice, 0.f, 0.5f}},
    {.family = CardFamily::Messages,
     .tagBase = 60,
     .count = 6,
     .column = {"INVITATION_Thumb_Massage_%d.png", 0.9f, 30, 410, 7, -400},
     .category = {17, kPickWords, true},
     .picture = {"INVITATION_Massage_%d.png", 102, {525, 210}},
     .response = {"5.sparkle for Massage.mp3", CardSparkle::Message, std::nullopt, 1}},
}};

}  // namespace lullamoor
