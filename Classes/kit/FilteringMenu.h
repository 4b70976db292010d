#pragma once

#include <optional>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// A menu for buttons in a scrolling panel: it lets the panel see the touch too, and tells a tap from a
/// scroll.
class FilteringMenu : public Menu {
protected:
    /// A release fires if the finger drifted less than `driftLimit` whole units along the axis
    /// and is lifted strictly between `low` and `high` on it.
    struct ReleaseRule {
        enum Axis { X, Y } axis;
        int driftLimit;
        float low;
        float high;
    };

    /// Without a rule the button fires as soon as it is touched.
    FilteringMenu(const Buttons& buttons, std::optional<ReleaseRule> rule);

    bool touchBegan(const Touch& touch) override;
    bool firesOnRelease(const Touch& touch) const override;

private:
    std::optional<ReleaseRule> rule_;
    Vec2 touchDown_{0, 0};
};

/// For the columns of the invitation card and the wardrobe.
class MenuPanel : public FilteringMenu {
public:
    explicit MenuPanel(const Buttons& buttons = {})
        : FilteringMenu(buttons, {{ReleaseRule::Y, 10, 180, 625}}) {}
};

/// For the pillow's row of colours.
class MenuPanel2 : public FilteringMenu {
public:
    explicit MenuPanel2(const Buttons& buttons = {})
        : FilteringMenu(buttons, {{ReleaseRule::X, 10, 270, 767}}) {}
};

/// For the face painting's lists.
class MenuTouchDown : public FilteringMenu {
public:
    explicit MenuTouchDown(const Buttons& buttons = {})
        : FilteringMenu(buttons, {{ReleaseRule::Y, 15, 225, 675}}) {}

protected:
    bool touchBegan(const Touch& touch) override;
};

/// For the manicure's palettes, where the touch that picks a colour goes on to carry the brush.
class MenuTouchDown1 : public FilteringMenu {
public:
    explicit MenuTouchDown1(const Buttons& buttons = {}) : FilteringMenu(buttons, std::nullopt) {}
};

}  // namespace lullamoor
