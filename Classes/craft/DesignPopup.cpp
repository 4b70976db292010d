/*
 * Runs a painting table where tabs choose between cloth colours, brushes and stickers, and turns
 * the result into a dress pattern. Button presses arrive by tag in Menu_Action_Popup, raw touches
 * in fingerDown, fingersMoved and fingerUp; both work on shared state, chiefly paint_mode, painted
 * and selected_sticker. A press sets what is active, and later touches paint, drag or pinch
 * accordingly. takeDesign reads the canvas, stickers and cloth colour and then empties the table,
 * so a design can be taken only once.
 */
#include "Classes/craft/DesignPopup.h"

#include <algorithm>
#include <utility>

#include "Classes/craft/DressCategory.h"
#include "Classes/kit/SoundAction.h"

namespace lullamoor {
namespace {

// Each kind of button has its own range, and its index in the matching table is the tag minus the
// first tag of the range. The ranges must stay in ascending order, because Menu_Action_Popup tells
// them apart by lower bounds alone.
enum Tag {
    kBackgroundsTab = 301,
    kBrushesTab,
    kStickersTab,
    kFirstBrush = 401,
    kFirstSticker = 501,
    kFirstColour = 1001,
};

struct Tab {
    Vec2 position;
    // Seconds for which no other tab can be opened after this one.
    float busyTime;
};

constexpr std::array kTabs{Tab{{67, 550}, 2}, Tab{{67, 433}, 2.03f}, Tab{{67, 314}, 1.54f}};

struct Brush {
    float y;
    Color colour;
};

constexpr std::array kBrushes{Brush{620, {75, 121, 154}}, Brush{559, {75, 82, 154}},
                              Brush{489, {75, 154, 136}}, Brush{419, {81, 154, 75}},
                              Brush{349, {154, 140, 75}}, Brush{279, {154, 90, 75}},
                              Brush{218, {217, 21, 21}}};

// In the order of the numbered colour pictures: dressup_Color1.png stands for the first entry, so
// the two must be changed together.
constexpr std::array kCloths{Color{75, 82, 154}, Color{75, 121, 154}, Color{75, 154, 136},
                             Color{81, 154, 75}, Color{154, 140, 75}, Color{154, 90, 75},
                             Color{217, 21, 21}};

constexpr std::array<float, 5> kStickerRows{595, 510, 420, 328, 240};
constexpr float kToolColumn = 218;
constexpr Vec2 kPaperCentre{661, 420};
// Enough to clear the whole column: the highest of the seven buttons belongs at 50 + 130 * 6 = 830
// and so waits at -110, below the container's lower edge.
constexpr float kColourDrop = 940;

constexpr Vec2 colourPlace(std::size_t index) {
    return {60, 50 + 130 * static_cast<float>(index)};
}

constexpr int kStickerZ = 400;
constexpr Vec2 kStickerLanding{712, 384};
constexpr float kSmallestSticker = 1;
constexpr float kLargestSticker = 3;

constexpr bool isInStickerZone(Vec2 point) {
    return point.x > 350 && point.x < 990 && point.y > 140 && point.y < 690;
}

// The bolt of cloth: the design in overlapping tiles, from the upper left.
constexpr Size kBoltSize{1024, 1000};
constexpr int kTileRows = 15;
constexpr int kTileColumns = 7;
constexpr Vec2 kFirstTile{300, 800};
// The rows step downwards, so the last of the 15 by 7 tiles is centred at 300 + 6 * 70 = 720
// across and 800 - 14 * 61 = -54 up, which takes the pattern past the lower edge of the bolt.
constexpr Vec2 kTileStep{70, -61};
constexpr float kTileScale = 0.15f;
constexpr Vec2 kCutPoint{554, 332};

Ptr<Sprite> printBolt(const Ptr<Texture>& motif) {
    Node tiles;
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            tiles.add<Sprite>(0, motif, kFirstTile + kTileStep * Vec2(column, row))->setScale(kTileScale);
        }
    }
    const Capture bolt = captureToFile({&tiles}, "ImagePhoto2.png", kBoltSize);
    if (bolt.saved) logDebug("Image Captured Successfully 2");
    return bolt.picture;
}

void setShown(const std::vector<Ptr<MenuPanel>>& menus, bool shown) {
    for (const auto& menu : menus) menu->setVisible(shown);
}

}  // namespace

DesignPopup::DesignPopup() {
    setVisible(false);
    add<Sprite>(0, "dressup_paintview_Background.png", kFrameCentre);
    paintArea = add<Sprite>(0, "dressup_Paint_Area.png", kPaperCentre);
    add<Sprite>(0, "dressup_popup_Panel1.png", Vec2{70, 420});
    canvas = add<PaintCanvas>(0, 711, 615, Vec2{306, 113}, PaintCanvas::Stroke::Inclusive);
    canvas->setPosition(kPaperCentre);
    add<Sprite>(0, "dressup_popup_Panel2.png", Vec2{kToolColumn, 420});
    deleteButton = add<Sprite>(1, "dressup_Delete.png", Vec2{361, 158});
    okButton = add<Sprite>(1, "dressup_Right.png", Vec2{970, 152});
    // The brush serves as the stamp for canvas strokes, and choosing a brush only changes its
    // tint. Until one is chosen, it paints in this red.
    brush = add<Sprite>(-8, "Main_Brush_1.png");
    brush->setColor({255, 0, 0});

    colourList = add<ScrollView>(22, Size{100, 435}, ScrollView::Direction::Vertical);
    colourList->setPosition({160, 200});
    // Seven buttons at a spacing of 130 fill the 910, of which the view shows 435 at a time.
    colourList->container().setContentSize({150, 910});
    addItems();
    setShown(brushMenus, false);
    setShown(stickerMenus, false);
    lowerColours();
    raiseColours();
    refreshOkButton();
    // This only permits a spoken introduction; the next tab opened uses the permission up. Tabs
    // opened in quick succession therefore do not talk over each other, and the first five seconds
    // pass without one.
    every(5, &DesignPopup::is_popup_sound);
}

// Each button gets a menu of its own, so that it can be hidden, lowered and raised by itself. The
// returned menu has to be stored for that; the tabs stay put, so theirs is dropped.
Ptr<MenuPanel> DesignPopup::addItem(Node& holder, const std::string& picture, int tag, Vec2 position) {
    const auto item =
        std::make_shared<Button>(picture, tag, [this](Button& fired) { Menu_Action_Popup(fired); });
    auto menu = holder.add<MenuPanel>(401, Menu::Buttons{item});
    menu->setPosition(position);
    return menu;
}

void DesignPopup::addItems() {
    for (int i = 0; i < std::ssize(kTabs); ++i) {
        addItem(*this, formatted("dressup_popup_object%d.png", i + 1), kBackgroundsTab + i,
                kTabs[i].position);
    }
    for (int i = 0; i < std::ssize(kBrushes); ++i) {
        brushMenus.push_back(addItem(*this, formatted("dressup_Brush%d.png", i + 1), kFirstBrush + i,
                                     {kToolColumn, kBrushes[i].y}));
    }
    for (int i = 0; i < std::ssize(kStickerRows); ++i) {
        stickerMenus.push_back(addItem(*this, formatted("dressup_Texture%d.png", i + 1), kFirstSticker + i,
                                       {kToolColumn, kStickerRows[i]}));
    }
    for (int i = 0; i < std::ssize(kCloths); ++i) {
        colourMenus.push_back(addItem(colourList->container(), formatted("dressup_Color%d.png", i + 1),
                                      kFirstColour + i, colourPlace(i)));
    }
}

void DesignPopup::Menu_Action_Popup(Button& item) {
    // One finger may still be on an item when another presses OK.
    if (!isVisible()) return;
    const int tag = item.tag();
    logDebug("TagLog==%d", tag);
    // Tested from the highest range down, since a colour's tag also passes the sticker and brush
    // tests. Tag 1003 gives index 2, the third cloth; tag 501 gives sticker number 1, as stickers
    // go by picture number.
    if (tag >= kFirstColour) {
        chooseCloth(kCloths.at(tag - kFirstColour));
    } else if (tag >= kFirstSticker) {
        placeSticker(tag - kFirstSticker + 1);
    } else if (tag >= kFirstBrush) {
        audio().playEffect(kDressUpTap);
        brush->setColor(kBrushes.at(tag - kFirstBrush).colour);
    } else if (!tab_busy) {
        openTab(item);
    }
}

void DesignPopup::openTab(Button& tab) {
    const int tag = tab.tag();
    tab.run(dipWhenPressed());
    tab_busy = true;
    // The colours need 0.5 + 1 seconds to rise and their tab blocks the others for 2, so the rise
    // started here is over before another tab can lower them.
    after(kTabs.at(tag - kBackgroundsTab).busyTime, &DesignPopup::actionfinished);
    audio().playEffect(kDressUpTap);
    if (std::exchange(popup_voice_ready, false)) introduceTab(tag);

    paint_mode = tag == kBrushesTab;
    setShown(brushMenus, tag == kBrushesTab);
    setShown(stickerMenus, tag == kStickersTab);
    // The sticker tab leaves the list as it was, shown or hidden; its buttons are moved below the
    // column in any case.
    if (tag != kStickersTab) colourList->setVisible(tag == kBackgroundsTab);
    lowerColours();
    if (tag == kBackgroundsTab) raiseColours();
}

void DesignPopup::introduceTab(int tag) {
    switch (tag) {
        case kBackgroundsTab:
            run(sequence(say({"color the background .mp3", 1.67f}), delay(0.1f),
                         say({"choose your favorite color .mp3", 1.5f})));
            break;
        case kBrushesTab: audio().playEffect("select a brush and right .mp3"); break;
        case kStickersTab:
            run(sequence(say({"use the stickers .mp3", 1.51f}), delay(0.2f),
                         say({"choose it for her .mp3", 1.54f})));
            break;
    }
}

void DesignPopup::lowerColours() {
    for (std::size_t i = 0; i < colourMenus.size(); ++i) colourMenus[i]->setY(colourPlace(i).y - kColourDrop);
}

void DesignPopup::raiseColours() {
    for (std::size_t i = 0; i < colourMenus.size(); ++i) colourMenus[i]->run(riseTo(colourPlace(i)));
}

void DesignPopup::chooseCloth(Color colour) {
    // A cloth colour alone makes the design acceptable, even with no stroke or sticker.
    painted = true;
    audio().playEffect(kDressUpTap);
    audio().playEffect("background color change.mp3");
    paintArea->setColor(colour);
}

void DesignPopup::placeSticker(int number) {
    painted = true;
    audio().playEffect("texture put sparkle.mp3");
    // The sticker appears under the finger that pressed its button, at the last point the touch
    // handlers recorded, and glides from there onto the paper.
    stickers.push_back(add<Sprite>(kStickerZ, formatted("dressup_Texture%d.png", number), finger));
    stickers.back()->run(moveTo(0.5f, kStickerLanding));
}

void DesignPopup::fingerDown(Vec2 point) {
    finger = point;
    for (const auto& sticker : stickers) {
        // The search runs on after a hit, so where stickers overlap, the one placed last is picked
        // up.
        if (sticker->boundingBox().contains(point)) selected_sticker = sticker;
    }
    if (isVisible() && deleteButton->boundingBox().contains(point)) {
        audio().playEffect(kDressUpTap);
        clear();
    }
}

// Expects at least one touch. The sticker comes before the paint, because dragging and pinching
// switch paint_mode off and so keep the same movement from leaving a stroke under the sticker.
void DesignPopup::fingersMoved(const Touches& touches) {
    logDebug("%d", paint_mode);
    const Touch& touch = touches.front();
    finger = touch.location;
    if (selected_sticker) {
        if (touches.size() == 2 && selected_sticker->boundingBox().contains(finger)) {
            pinchSticker(touches[0], touches[1]);
        }
        // Once a pinch has begun, touch_mode blocks dragging until a finger lifts, so the sticker
        // does not jump to the first finger when the second moves out of step.
        if (touch_mode == TouchMode::OneFinger) dragSticker(touch);
    }
    if (isVisible() && paint_mode && paintArea->boundingBox().contains(finger)) {
        painted = true;
        canvas->strokeStamp(*brush, touch.location, touch.previous);
    }
}

// Lifting any finger lets go of the sticker, even if another finger stays down; it has to be
// touched anew to be moved again.
void DesignPopup::fingerUp(Vec2 point) {
    finger = point;
    selected_sticker = nullptr;
    touch_mode = TouchMode::OneFinger;
    if (std::exchange(paint_mode_saved, false)) paint_mode = true;
}

void DesignPopup::pinchSticker(const Touch& first, const Touch& second) {
    touch_mode = TouchMode::Pinch;
    paint_mode = false;

    const float span = distanceBetween(first.location, second.location);
    const float spanBefore = distanceBetween(first.previous, second.previous);
    // Fingers that go from 100 to 120 apart give 1.2, so a sticker at 1.5 grows to 1.8. If either
    // distance is zero, the size stays as it is, which also avoids dividing by zero.
    const float ratio = span > 0 && spanBefore > 0 ? span / spanBefore : 1;
    const float scaleBefore = selected_sticker->scale().x;
    const float scale = std::clamp(scaleBefore * ratio, kSmallestSticker, kLargestSticker);

    // The spot between the fingers stays between them.
    const Vec2 fromGrip = selected_sticker->position() - (first.previous + second.previous) / 2.f;
    // Uses the scale after clamping, not the raw ratio: at the largest size, spreading the fingers
    // further no longer pushes the sticker away from them, and it only follows their midpoint.
    selected_sticker->setPosition((first.location + second.location) / 2.f + fromGrip * scale / scaleBefore);
    selected_sticker->setScale(scale);
}

void DesignPopup::dragSticker(const Touch& touch) {
    // Only the first movement of a drag finds painting on and notes it for fingerUp; later ones
    // find it off and leave the note alone.
    if (std::exchange(paint_mode, false)) paint_mode_saved = true;
    // Outside the zone the sticker waits at the last point it reached inside.
    if (isInStickerZone(touch.location)) selected_sticker->setPosition(touch.location);
    selected_sticker->setZ(kStickerZ);
    selected_sticker->setFlipX(touch.location.x > touch.previous.x);
}

bool DesignPopup::isAcceptedAt(Vec2 point) const {
    return isVisible() && painted && okButton->boundingBox().contains(point);
}

// Changes to painted do not call this, so the button keeps its old look until the next call,
// whereas isAcceptedAt goes by painted at once.
void DesignPopup::refreshOkButton() {
    okButton->setOpacity(painted ? 255 : 150);
}

DesignPopup::Design DesignPopup::takeDesign(const std::string& dressPicture) {
    // The paper is left out of the capture; its colour is handed back separately as the cloth.
    std::vector<const Node*> layers{canvas.get()};
    for (const auto& sticker : stickers) layers.push_back(sticker.get());
    const Capture motif = captureToFile(layers, "ImagePhoto.png");
    if (motif.saved) logDebug("Image Captured Successfully");

    Sprite mask(dressPicture, kCutPoint);
    // Has to come before clear, which wipes the canvas and turns the paper white.
    Design design{maskedSpriteWithSprite(*printBolt(motif.picture->texture()), mask), paintArea->color()};
    clear();
    return design;
}

void DesignPopup::clear() {
    painted = false;
    canvas->clear();
    paintArea->setColor({255, 255, 255});
    for (const auto& sticker : std::exchange(stickers, {})) sticker->removeFromParent();
    // The touch that pressed the button may have picked up a sticker lying over it.
    selected_sticker = nullptr;
}

}  // namespace lullamoor
