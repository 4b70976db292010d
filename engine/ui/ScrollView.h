#pragma once

#include <map>

#include "engine/scene/Layer.h"

namespace engine {

/// A window on a larger container that a finger can drag along one axis, placed by its lower-left corner.
/// Only a drag makes the container settle into its range: a scene may put it anywhere.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Size viewSize, Direction direction);

    /// Takes the children. Its content size is the size that scrolls, and its position the content offset,
    /// which rests between the view's size less the content's and 0.
    Layer& container() { return *container_; }

    Vec2 contentOffset() const { return container_->position(); }
    void setContentOffset(Vec2 offset, float seconds = 0);

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void update() override;

private:
    bool covers(Vec2 framePoint) const;
    float along(Vec2 framePoint) const { return toLocal(framePoint)[axis_]; }
    float offset() const { return contentOffset()[axis_]; }
    void setOffset(float offset);
    float nearestRest(float offset) const;
    void pull(float distance);
    void glide();

    int axis_;
    Ptr<Layer> container_;
    std::map<int, float> fingers_;  ///< Where along the axis each came down.
    bool dragging_ = false;
    float draggedThisStep_ = 0;
    float speed_ = 0;  ///< In units a step.
};

}  // namespace engine
