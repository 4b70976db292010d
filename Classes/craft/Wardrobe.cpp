/*
 * Builds one column of category buttons and a scrolling column of items per category, then turns
 * taps into choices. A single handler serves both kinds of button and tells them apart by tag: a
 * category tag opens that category's column, an item tag is decoded into category and item number
 * and handed to the callback. The item columns are built once, up front, and afterwards just shown
 * or hidden. One flag shuts off the whole wardrobe, the other holds back the opening of a
 * category.
 */
#include "Classes/craft/Wardrobe.h"

#include "Classes/kit/FilteringMenu.h"

namespace lullamoor {
namespace {

// The categories are tagged 11..17, and their items 21.., 31.. and so on.
constexpr int kFirstCategoryTag = 11;
constexpr int kFirstItemTag = 21;
// A category can have at most ten items, or their tags would run into those of the next category.
constexpr int kTagsPerCategory = 10;

constexpr Size kColumnView{120, 435};
constexpr Vec2 kLowestButton{70, 50};
constexpr float kButtonPitch = 110;
constexpr float kBelowColumn = -1093;
constexpr Vec2 kIconPoint{48, 58};

}  // namespace

Wardrobe::Wardrobe(Choice onChoice) : choose(std::move(onChoice)) {
    item_panel = add<Sprite>(0, "dressup_secondMain.png", Vec2{151, 395});
    item_panel->setVisible(false);
    add<Sprite>(0, "dressup_panelMain_2.png", Vec2{151, 396});
    addCategories();
    CreateAllScroll();
}

Wardrobe::Column Wardrobe::addColumn(Vec2 corner, float width, const char* buttonPicture, int firstTag,
                                     int count) {
    Column column{add<ScrollView>(0, kColumnView, ScrollView::Direction::Vertical), {}};
    column.scroll->setPosition(corner);
    Layer& content = column.scroll->container();
    content.setContentSize({width, kButtonPitch * static_cast<float>(count)});
    for (int i = 0; i < count; ++i) {
        const auto button = std::make_shared<Button>(buttonPicture, firstTag + i,
                                                     [this](Button& fired) { Menu_Action(fired); });
        // Counted down from the top: with 7 buttons the content is 770 high, the first button sits
        // at 50 + 110 * 6 = 710 and the last at 50.
        content.add<MenuPanel>(200, Menu::Buttons{button})
            ->setPosition(kLowestButton + Vec2{0, kButtonPitch * static_cast<float>(count - 1 - i)});
        column.buttons.push_back(button);
    }
    return column;
}

void Wardrobe::addCategories() {
    const Column category_scroll =
        addColumn({20, 193}, 150, "dressupButton_1.png", kFirstCategoryTag, kDressCategories.size());
    for (int icon = 0; const auto& button : category_scroll.buttons) {
        button->add<Sprite>(200, formatted("dressup_paneltool%d.png", ++icon), kIconPoint);
    }
    slideIn(category_scroll);
}

void Wardrobe::CreateAllScroll() {
    for (const DressCategory category : kDressCategories) {
        const Drawer& drawer = kDrawers[category];
        const int firstTag = kFirstItemTag + kTagsPerCategory * static_cast<int>(category);
        item_scroll[category] = addColumn({150, 193}, 135, "dressupButton_2.png", firstTag, drawer.itemCount);
        for (int item = 0; const auto& button : item_scroll[category].buttons) {
            button->add<Sprite>(200, formatted(drawer.thumbnail, ++item), drawer.thumbnailPoint);
        }
    }
    HideAllScroll();
}

void Wardrobe::HideAllScroll() {
    for (const Column& column : item_scroll.values) column.scroll->setVisible(false);
}

void Wardrobe::slideIn(const Column& column) {
    for (const auto& button : column.buttons) {
        // A rise still under way is dropped so that the new one starts from below. The y is
        // relative to the button's own panel, which keeps the slot, so rising to 0 brings the
        // button home.
        button->stopAllActions();
        button->setY(kBelowColumn);
        button->run(riseTo({0, 0}));
    }
}

void Wardrobe::Menu_Action(Button& button) {
    if (!menu_active) return;
    const int tag = button.tag();
    logDebug("TagLog==%d", tag);
    if (tag < kFirstItemTag) return open(kDressCategories.at(tag - kFirstCategoryTag), button);

    // Tag 43 gives index 22, hence category 2 and item 3. The tags were dealt by category value,
    // so kDressCategories has to list the categories in that order.
    const int index = tag - kFirstItemTag;
    choose(kDressCategories.at(index / kTagsPerCategory), index % kTagsPerCategory + 1);
}

void Wardrobe::open(DressCategory category, Button& button) {
    // Until touch_enable() lifts the lock, further category taps are dropped, while items can
    // still be chosen.
    if (category_busy) return;
    category_busy = true;
    after(kDrawers[category].lockTime, &Wardrobe::touch_enable);

    button.run(dipWhenPressed());
    audio().playEffect(kDressUpTap);
    audio().playEffect(kDrawers[category].voice);
    item_panel->setVisible(true);
    HideAllScroll();
    slideIn(item_scroll[category]);
    item_scroll[category].scroll->setVisible(true);
}

}  // namespace lullamoor
