#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

namespace engine {

/// A layer of buttons that follows one finger at a time and fires the button it is lifted from.
/// A new menu stands at the frame's centre, and its buttons at its origin.
class Menu : public Layer {
public:
    using Buttons = std::vector<Ptr<Button>>;

    explicit Menu(const Buttons& buttons = {});

    /// In a column from the top down, or a row from the left, centred on the menu's origin.
    void alignVertically(float spacing) { align({0, -1}, spacing); }
    void alignHorizontally(float spacing) { align({1, 0}, spacing); }

    void setOpacity(int opacity) override;
    void setColor(Color color) override;

protected:
    /// Whether lifting the finger here fires the button under it.
    virtual bool firesOnRelease(const Touch&) const { return true; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    /// The button under the finger, if any.
    const Ptr<Button>& trackedButton() const { return tracked_; }

private:
    Ptr<Button> buttonAt(Vec2 framePoint) const;
    void track(Ptr<Button> button);
    void expectTracking(const char* phase) const;
    void align(Vec2 direction, float spacing);

    Ptr<Button> tracked_;
    bool tracking_ = false;
};

}  // namespace engine
