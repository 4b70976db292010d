#pragma once

#include <functional>
#include <vector>

#include "Classes/craft/DressCategory.h"
#include "engine/ui/ScrollView.h"

namespace lullamoor {

/// The column of categories, and beside it the items of the one that is open.
class Wardrobe : public Layer {
public:
    using Choice = std::function<void(DressCategory, int item)>;

    explicit Wardrobe(Choice onChoice);

    /// Off while something covers the wardrobe: its buttons would still feel the finger.
    void setActive(bool active) { menu_active = active; }

private:
    struct Column {
        Ptr<ScrollView> scroll;
        std::vector<Ptr<Button>> buttons;
    };

    Column addColumn(Vec2 corner, float width, const char* buttonPicture, int firstTag, int count);
    void addCategories();
    void CreateAllScroll();
    void HideAllScroll();
    static void slideIn(const Column& column);

    void Menu_Action(Button& button);
    void open(DressCategory category, Button& button);
    void touch_enable() { category_busy = false; }

    Choice choose;
    Ptr<Sprite> item_panel;
    PerCategory<Column> item_scroll;
    bool menu_active = true;
    bool category_busy = false;
};

}  // namespace lullamoor
