#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Layer;
class Node;

/// Hands touches and the back key to the layers that listen. Any handler may add or remove any listener.
class InputDispatcher {
public:
    void add(Layer& layer);

    /// A touch that the layer had claimed is cancelled for it.
    void remove(Layer& layer);

    /// Single-touch listeners come first; what none of them swallows goes to the others as a set.
    void dispatch(TouchPhase phase, const Touches& touches);

    void pressBackKey(Node& scene);

    /// While closed nothing is delivered, not even the rest of an event under way.
    void setOpen(bool open) { open_ = open; }
    bool isOpen() const { return open_; }

private:
    struct Listener {
        std::shared_ptr<Layer> layer;
        Touches claimed;
        bool removed = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void offer(const Listeners& listeners, const Touch& touch);
    void carryOn(const Listeners& listeners, TouchPhase phase, const Touch& touch);

    Listeners singleListeners_;
    Listeners setListeners_;
    std::set<int> swallowed_;
    bool open_ = false;
};

}  // namespace engine
