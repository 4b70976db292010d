/*
 * Builds the four tool buttons and their scrolling lists from a single table, kTools, and
 * translates item tags back into what they stand for. create_allscroll numbers the items from each
 * tool's firstTag, and paintOf and stickerOf undo that numbering, so both directions depend on the
 * same rows. showList brings one list in and hides the others; putListsAway stows them for the
 * next opening.
 */
#include "Classes/home/FaceToolbox.h"

#include <span>

namespace lullamoor {
namespace {

// The position is the item's tag minus 201, so tag 203 gives the third colour, {250, 108, 108}.
// The number of colours must match the count in the tool's row, here and in the two tables below.
constexpr std::array<Color, 16> kFaceColours{{{206, 160, 7},
                                              {250, 130, 81},
                                              {250, 108, 108},
                                              {220, 78, 154},
                                              {197, 154, 98},
                                              {90, 68, 55},
                                              {255, 111, 170},
                                              {121, 180, 172},
                                              {233, 131, 128},
                                              {101, 53, 49},
                                              {136, 188, 88},
                                              {118, 169, 236},
                                              {195, 138, 196},
                                              {162, 124, 188},
                                              {96, 189, 188},
                                              {91, 184, 226}}};
// Looked up from tag 401, in the order of the numbered lipstick pictures.
constexpr std::array<Color, 8> kLipstickColours{{{170, 116, 70},
                                                 {155, 58, 118},
                                                 {124, 55, 157},
                                                 {155, 54, 67},
                                                 {54, 155, 93},
                                                 {17, 81, 140},
                                                 {124, 174, 38},
                                                 {71, 54, 155}}};
// Looked up from tag 501, so tag 504 gives {255, 255, 255}.
constexpr std::array<Color, 8> kPasteColours{{{214, 69, 0},
                                              {246, 150, 121},
                                              {255, 255, 0},
                                              {255, 255, 255},
                                              {0, 0, 255},
                                              {0, 166, 81},
                                              {102, 45, 145},
                                              {240, 110, 170}}};

// A row that leaves out the last two fields has a null brush and no colours; paintOf takes that as
// a tool without paint.
struct ToolLayout {
    const char* icon;
    float buttonY;
    const char* itemPicture;  ///< Followed by the item's number.
    int firstTag;
    int count;
    float itemScale;
    float spacing;
    float height;      ///< Of the whole list.
    float menuStartY;  ///< Where it first slides in from.
    const char* brush;
    std::span<const Color> colours;
};

// Rows follow the order of the Tool enum, which indexes them. The tag ranges 201-216, 301-309,
// 401-408 and 501-508 must stay apart, because a tag alone tells which tool an item belongs to.
constexpr std::array<ToolLayout, FaceToolbox::kToolCount> kTools{{
    {"Paint_Brush_Board.png", 517, "face_paint_view_eye_brush", 201, 16, 1 / 1.8f, 20, 1266, -633,
     "Main_Brush_9.png", kFaceColours},
    {"TEXTURE_Board.png", 434, "face_paint_view_texture", 301, 9, 1, 20, 718, 179.5f},
    {"Lip_Stick.png", 349, "face_paint_view_lipstick", 401, 8, 1, 30, 518, 129.5f, "Chalk_Brush.png",
     kLipstickColours},
    {"face_paint_view_tool_Brush_.png", 266, "face_paint_view_past", 501, 8, 1, 30, 538, 134.5f,
     "Design_Brush_2 2.png", kPasteColours},
}};

constexpr float kButtonX = 756;
constexpr Vec2 kListPoint{610, 240};
constexpr Size kListView{90, 320};
constexpr float kMenuX = 45;
// Where putListsAway leaves the menus. From then on a list slides in from here rather than from
// its own menuStartY.
constexpr float kStowedMenuY = -633;

bool holds(const ToolLayout& tool, int tag) {
    // The upper end is excluded: with firstTag 301 and count 9, tag 309 belongs to the tool and
    // 310 does not.
    return tag >= tool.firstTag && tag < tool.firstTag + tool.count;
}

}  // namespace

FaceToolbox::FaceToolbox(const Button::Callback& onItem) {
    add<Sprite>(0, "face_paint_view_Slider.png", Vec2{705, 390});
    for (int tool = 0; tool < kToolCount; ++tool) {
        const Vec2 point{kButtonX, kTools[tool].buttonY};
        shelves[tool].button = add<Sprite>(0, "face_paint_view_boardbutton.png", point);
        shelves[tool].button->setScale({0.8f, 1});
        // Added after the button at the same level, so the icon lies on top of it.
        add<Sprite>(0, kTools[tool].icon, point);
    }
    create_allscroll(onItem);
}

void FaceToolbox::create_allscroll(const Button::Callback& onItem) {
    for (int tool = 0; tool < kToolCount; ++tool) {
        const ToolLayout& layout = kTools[tool];
        Menu::Buttons items;
        for (int i = 0; i < layout.count; ++i) {
            // Pictures count from 1 and tags from firstTag, so the first lipstick is
            // face_paint_view_lipstick1.png with tag 401.
            const std::string picture = formatted("%s%d.png", layout.itemPicture, i + 1);
            items.push_back(std::make_shared<Button>(picture, layout.firstTag + i, onItem));
            items.back()->setScale(layout.itemScale);
        }

        Shelf& shelf = shelves[tool];
        shelf.list = add<ScrollView>(0, kListView, ScrollView::Direction::Vertical);
        shelf.list->setPosition(kListPoint);
        // Lists stay hidden until showList picks one.
        shelf.list->setVisible(false);
        // The content is taller than the 320 high window, which gives the list room to scroll.
        shelf.list->container().setContentSize({kListView.x, layout.height});
        shelf.menu = shelf.list->container().add<MenuTouchDown>(3, items);
        shelf.menu->alignVertically(layout.spacing);
        shelf.menu->setPosition({kMenuX, layout.menuStartY});
    }
}

std::optional<FaceToolbox::Paint> FaceToolbox::paintOf(int tag) {
    for (const ToolLayout& tool : kTools) {
        // The brush test comes first so that a sticker tag never reaches the empty colour list.
        // Tag 403 falls in the lipstick row and gives Chalk_Brush.png with the third colour, {124,
        // 55, 157}. A tag that fits no painting tool gives an empty result.
        if (tool.brush && holds(tool, tag)) return Paint{tool.brush, tool.colours[tag - tool.firstTag]};
    }
    return std::nullopt;
}

std::optional<int> FaceToolbox::stickerOf(int tag) {
    if (!holds(kTools[kStickers], tag)) return std::nullopt;
    // Designs count from 1, so tag 305 is design 5.
    return tag - kTools[kStickers].firstTag + 1;
}

std::optional<FaceToolbox::Tool> FaceToolbox::toolAt(Vec2 point) const {
    for (int tool = 0; tool < kToolCount; ++tool) {
        // The buttons are tested from the top one down, and the first that contains the point
        // wins.
        if (shelves[tool].button->boundingBox().contains(point)) return static_cast<Tool>(tool);
    }
    return std::nullopt;
}

void FaceToolbox::showList(Tool tool, float wait) {
    // Comparing addresses shows the chosen shelf's list and hides the other three in one pass.
    for (const Shelf& shelf : shelves) shelf.list->setVisible(&shelf == &shelves[tool]);

    // Two slides at once would add up and carry the items out of reach.
    Menu& menu = *shelves[tool].menu;
    menu.stopAllActions();
    // The menu comes to rest at half the list's height, which is 633 for the colours and 359 for
    // the stickers.
    menu.run(sequence(delay(wait), backOut(moveTo(0.5f, {kMenuX, kTools[tool].height / 2}))));
}

void FaceToolbox::putListsAway() {
    for (const Shelf& shelf : shelves) {
        shelf.list->setVisible(false);
        // A slide still running or waiting would carry the menu back up after it has been stowed.
        shelf.menu->stopAllActions();
        shelf.menu->setY(kStowedMenuY);
    }
}

}  // namespace lullamoor
