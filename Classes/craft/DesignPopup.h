#pragma once

#include <vector>

#include "Classes/kit/FilteringMenu.h"
#include "Classes/kit/PaintCanvas.h"
#include "engine/ui/ScrollView.h"

namespace lullamoor {

/// The table at which the child designs her own cloth, with a colour, brush strokes and stickers.
class DesignPopup : public Layer {
public:
    struct Design {
        Ptr<Sprite> pattern;  ///< The strokes and stickers, small and many times over, cut to the dress.
        Color cloth;
    };

    DesignPopup();

    // The scene passes its touches on.
    void fingerDown(Vec2 point);
    void fingersMoved(const Touches& touches);
    void fingerUp(Vec2 point);

    /// Whether a touch here presses OK. An empty design cannot be accepted.
    bool isAcceptedAt(Vec2 point) const;
    void refreshOkButton();

    /// Makes the design up in the shape of that picture and clears the table for the next one.
    Design takeDesign(const std::string& dressPicture);

private:
    using Menus = std::vector<Ptr<MenuPanel>>;

    Ptr<MenuPanel> addItem(Node& holder, const std::string& picture, int tag, Vec2 position);
    void addItems();

    void Menu_Action_Popup(Button& item);
    void openTab(Button& tab);
    void introduceTab(int tag);
    void lowerColours();
    void raiseColours();
    void chooseCloth(Color colour);
    void placeSticker(int number);
    void actionfinished() { tab_busy = false; }
    void is_popup_sound() { popup_voice_ready = true; }

    void pinchSticker(const Touch& first, const Touch& second);
    void dragSticker(const Touch& touch);
    void clear();

    Ptr<Sprite> paintArea;
    Ptr<PaintCanvas> canvas;
    Ptr<Sprite> deleteButton;
    Ptr<Sprite> okButton;
    Ptr<Sprite> brush;
    Ptr<ScrollView> colourList;
    Menus colourMenus;
    Menus brushMenus;
    Menus stickerMenus;

    std::vector<Ptr<Sprite>> stickers;  ///< In the order placed.
    Ptr<Sprite> selected_sticker;
    Vec2 finger{0, 0};
    enum class TouchMode { OneFinger, Pinch } touch_mode = TouchMode::OneFinger;

    bool painted = false;
    bool paint_mode = false;
    bool paint_mode_saved = false;  ///< Painting is off only for as long as a sticker is dragged.
    bool tab_busy = false;
    bool popup_voice_ready = false;
};

}  // namespace lullamoor
