#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that a menu can fire, anchored at its centre.
class Button : public Node {
public:
    using Callback = std::function<void(Button&)>;

    /// With the same picture whether pressed or not.
    explicit Button(const std::string& picture, int tag = -1, Callback callback = {});

    void setPictures(const std::string& normal, const std::string& pressed);
    void setPressed(bool pressed);
    void fire();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    Ptr<Sprite> face_;
    Ptr<Texture> normal_;
    Ptr<Texture> pressed_;
    Callback callback_;
    bool enabled_ = true;
};

}  // namespace engine
