/*
 * Draws the postcard and puts on it what the child has chosen. The constructor builds the fixed
 * parts, with labels and list placed by a layout for the current language. Later calls add the
 * rest: toggle() flies in one picture per family or tints the card, and others show the photo, the
 * signature and the ticks. Pictures that are taken off stay in memory at scale 0, so choosing one
 * again needs no new sprite. Depth matters, as the photo must lie between the masking part and the
 * frame.
 */
#include "Classes/craft/InvitationCard.h"

#include "Classes/craft/CardLabel.h"
#include "Classes/shell/Language.h"

namespace lullamoor {
namespace {

template <class Value>
using PerRow = CardChecklist::PerRow<Value>;

constexpr Vec2 kCardCentre{650, 384};
constexpr Vec2 kPhotoPoint{805, 553};
constexpr Vec2 kPhotoShareOfFrame{0.8f, 0.9f};
constexpr Color kRed{255, 0, 0};

constexpr Color kDefaultTint{62, 254, 255};
// Indexed by item - 1 without a check, so there must be a tint for each colour thumbnail, in the
// same order.
constexpr std::array<Color, 7> kTints{{{255, 93, 93},
                                       {255, 174, 68},
                                       {255, 116, 188},
                                       kDefaultTint,
                                       {143, 112, 255},
                                       {219, 135, 255},
                                       {116, 255, 137}}};

constexpr float kFlightTime = 0.5f;
constexpr float kTitleTilt = -10;
constexpr float kListTilt = -5;
constexpr float kBoxClearance = 14;
// Rows 0 and 1 share the upper line and rows 2 and 3 the lower; the right-hand box of each pair
// sits higher to follow the tilt.
constexpr PerRow<float> kBoxY{315, 323, 277, 291};

/// The slip of paper under the list hangs from its right end and is as long as the list needs.
constexpr Vec2 kSlipEnd{974, 335};
constexpr float kSlipMargin = 28;

struct ListLayout {
    PerRow<float> boxX;
    PerRow<float> labelX;
    PerRow<float> labelY{320, 332, 286, 300};
    PerRow<Vec2> tickOffset{{{0, 0}, {0, 4}, {0, 0}, {0, 0}}};
};

Vec2 landingOf(const CardOptions& options, int item) {
    if (options.family == CardFamily::Titles && item == 1) return {520, 445};
    if (options.family == CardFamily::Titles && item == 4) return {530, 455};
    return options.picture.target;
}

}  // namespace

struct InvitationCard::Layout {
    float pictureSize = 30;
    float yourSize = 30;
    float signX = 799;
    float forgetX = 820;
    ListLayout list{{730, 831, 735, 837}, {780, 889, 786, 910}};
};

InvitationCard::Layout InvitationCard::layoutInOurLanguage() {
    constexpr PerRow<Vec2> kThirdTickAside{{{0, 0}, {0, 4}, {5, 0}, {0, 0}}};
    switch (LanguageID) {
        case French: return {.list = {{660, 761, 665, 767}, {710, 875, 716, 860}}};
        // The empty braces replace the default tickOffset, so the second tick loses the lift of 4
        // that French keeps by leaving the field out.
        case German: return {.list = {{700, 841, 705, 840}, {770, 905, 756, 910}, {325, 332, 286, 300}, {}}};
        case Spanish:
            return {.list = {.boxX = {640, 761, 640, 767},
                             .labelX = {700, 875, 703, 860},
                             .tickOffset = kThirdTickAside}};
        case Russian:
            return {.pictureSize = 20,
                    .signX = 740,
                    .list = {.boxX = {580, 722, 580, 725},
                             .labelX = {650, 855, 653, 860},
                             .tickOffset = kThirdTickAside}};
        case Korean: return {.list = {{680, 801, 685, 807}, {740, 875, 736, 860}}};
        case Japanese:
            return {.yourSize = 25, .forgetX = 790, .list = {{665, 801, 675, 807}, {730, 890, 726, 860}}};
        case Dutch: return {.pictureSize = 20};
        case Arabic:
        case Hindi:
            return {.yourSize = 25, .forgetX = 790, .list = {{665, 801, 675, 807}, {730, 890, 726, 900}}};
        default: return {};
    }
}

InvitationCard::InvitationCard()
    : photoFrame(add<Sprite>(500, "INVITATION_PANALToolsM_Frame.png", kPhotoPoint)),
      signArea(add<Sprite>(498, "INVITATION_BACK_Sign_Area.png", Vec2{799, 173})),
      postcard(add<Sprite>(10, "INVITATION_Postcard_GrayScale.png", kCardCentre)) {
    postcard->setColor(kDefaultTint);
    for (int coat = 0; coat < 2; ++coat) {
        add<Sprite>(11, "INVITATION_POSTCARD_TEXTURE_Texture_(0).png", kCardCentre);
    }
    add<Sprite>(15, "INVITATION_POSTCARD_Line.png", kCardCentre);
    add<Sprite>(498, "INVITATION_Background_Masking_Part.png", kPhotoPoint);

    const Layout layout = layoutInOurLanguage();
    addLabels(layout);
    addList(layout);
}

void InvitationCard::addLabels(const Layout& layout) {
    takeLabels = {add<CardLabel>(500, "Take", 30, kRed, Vec2{804, 593}),
                  add<CardLabel>(500, "Your", layout.yourSize, kRed, Vec2{801, 556}),
                  add<CardLabel>(500, "Picture", layout.pictureSize, kRed, Vec2{804, 519})};
    const auto signLabel = add<CardLabel>(500, "SIGN YOUR NAME", 23, kRed, Vec2{layout.signX, 213});
    signLabel->keepWithin(layout.signX - signArea->boundingBox().x - kBoxClearance);
    const auto forgetLabel =
        add<CardLabel>(500, "DONT FORGET YOUR", 30, Color{255, 255, 0}, Vec2{layout.forgetX, 359});
    forgetLabel->setRotation(kListTilt);
}

void InvitationCard::addList(const Layout& layout) {
    const ListLayout& list = layout.list;
    const auto slip = add<Sprite>(498, "INVITATION_DONT_Slip.png", kSlipEnd);
    slip->setAnchor({1, 0.5f});
    slip->setRotation(kListTilt);
    // Anchored at its right end, the slip grows to the left. By default it is 974 - 730 + 28 = 272
    // wide, and in Russian, whose first box is at 580, it is 422.
    slip->setScale({(kSlipEnd.x - list.boxX.front() + kSlipMargin) / slip->contentSize().x, 1});

    const auto addMark = [this](const char* picture, Vec2 point) {
        auto mark = add<Sprite>(500, picture, point);
        mark->setScale(0.5f);
        mark->setRotation(kListTilt);
        return mark;
    };
    for (int row = 0; row < CardChecklist::kRowCount; ++row) {
        const Vec2 box{list.boxX[row], kBoxY[row]};
        addMark("INVITATION_DONT_Shape.png", box);
        cardTicks[row] = addMark("INVITATION_DONT_Right.png", box + list.tickOffset[row]);

        const Vec2 point{list.labelX[row], list.labelY[row]};
        const float nextX = row % 2 == 0 ? list.boxX[row + 1] : kSlipEnd.x;
        const auto label = add<CardLabel>(500, CardChecklist::kItems[row], 25, Color{0, 0, 255}, point);
        label->setRotation(kListTilt);
        // The room for a label is the distance to its nearer neighbour, less the clearance. In the
        // default layout row 0 has its box at 730, its label at 780 and the next box at 831, so
        // min(50, 51) - 14 = 36.
        label->keepWithin(std::min(point.x - box.x, nextX - point.x) - kBoxClearance);
    }
    showTicks({});
}

// The pictures are many and large, so each is made when it is first chosen rather than with the card.
Sprite& InvitationCard::pictureOf(const CardOptions& options, int item) {
    auto& family = pictures[options.family];
    family.resize(options.count);
    Ptr<Sprite>& picture = family[item - 1];
    if (!picture) {
        picture = add<Sprite>(options.picture.z, formatted(options.picture.name, item), offStagePoint);
        picture->setScale(0);
        if (options.family == CardFamily::Titles) picture->setRotation(kTitleTilt);
    }
    return *picture;
}

bool InvitationCard::toggle(const CardOptions& options, int item, Vec2 finger) {
    // Nothing chosen is 0, a number no item has. With 3 chosen, a tap on 3 stores 0 and returns
    // false, and a tap on 5 stores 5 and returns true.
    const bool choosing = chosen[options.family] != item;
    chosen[options.family] = choosing ? item : 0;
    if (options.family == CardFamily::Colours) {
        postcard->setColor(choosing ? kTints[item - 1] : kDefaultTint);
        return choosing;
    }

    // The old picture shrinks only when the new one has landed, so the card is not bare during the
    // flight.
    for (const auto& other : pictures[options.family]) {
        if (other) other->run(sequence(delay(kFlightTime), scaleTo(0, 0)));
    }
    Sprite& picture = pictureOf(options, item);
    // The loop above may have told this picture to shrink as well, so its actions must be stopped
    // after the loop; otherwise it would vanish just as it landed.
    picture.stopAllActions();
    picture.setZ(options.picture.z);
    picture.setPosition(finger);
    picture.setScale(0);
    if (choosing)
        picture.run(together(moveTo(kFlightTime, landingOf(options, item)), scaleTo(kFlightTime, 1)));
    return choosing;
}

void InvitationCard::showPhoto(Ptr<Texture> picture) {
    // Nothing brings these labels back, and wipe() leaves the photo in place.
    for (const auto& label : takeLabels) label->setPosition(offStagePoint);
    if (photo) photo->removeFromParent();
    photo = add<Sprite>(499, std::move(picture), kPhotoPoint);
    logDebug("imgcontentwith %2.0f", photo->contentSize().x);
    logDebug("imgcontenthei %2.0f", photo->contentSize().y);
    // Each axis is scaled by itself, so the photo is stretched to 0.8 of the frame's width and 0.9
    // of its height. With a frame of 200 by 200, a photo of 1000 by 500 gets 0.16 and 0.36 and
    // shows as 160 by 180.
    photo->setScale(photoFrame->contentSize() / photo->contentSize() * kPhotoShareOfFrame);
}

void InvitationCard::showSignature(Ptr<Sprite> sheet) {
    // The old sheet must leave the card before its pointer is overwritten, or it would stay on
    // show with no way to remove it.
    removeSignature();
    signature = std::move(sheet);
    signature->setPosition({793, 168});
    signature->setScale({0.3f, 0.07f});
    addChild(signature, 500);
}

void InvitationCard::removeSignature() {
    if (signature) signature->removeFromParent();
    signature = nullptr;
}

void InvitationCard::showTicks(const PerRow<bool>& ticked) {
    for (int row = 0; row < CardChecklist::kRowCount; ++row) cardTicks[row]->setVisible(ticked[row]);
}

void InvitationCard::wipe() {
    for (const auto& [family, ofFamily] : pictures) {
        for (const auto& picture : ofFamily) {
            if (!picture) continue;
            // Stopped first, or a picture in flight would grow back to full size.
            picture->stopAllActions();
            picture->setScale(0);
        }
    }
    showTicks({});
    removeSignature();
    postcard->setColor(kDefaultTint);
}

}  // namespace lullamoor
