/*
 * Offers each touch to the single-touch layers in order of priority, then gives the set listeners
 * those that nobody swallowed. A layer that answers true to touchBegan claims the touch, and later
 * phases reach just the claimants. Handlers may change the lists in mid-event, so dispatch walks
 * copies, and the shared removed flag tells those copies who has left.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Layer.h"

namespace engine {

void InputDispatcher::add(Layer& layer) {
    auto listener = std::make_shared<Listener>();
    listener->layer = std::static_pointer_cast<Layer>(layer.shared_from_this());
    if (!layer.singleTouch_) {
        setListeners_.insert(setListeners_.begin(), std::move(listener));
        return;
    }
    const auto priorityOf = [](const auto& other) { return other->layer->singleTouch_->priority; };
    const auto place =
        std::ranges::lower_bound(singleListeners_, layer.singleTouch_->priority, {}, priorityOf);
    // The lower bound puts a newcomer ahead of its equals: with priorities -1, 0, 0, a new 0 lands
    // at index 1 and is asked second.
    singleListeners_.insert(place, std::move(listener));
}

void InputDispatcher::remove(Layer& layer) {
    // The layer must still have the kind of listening it was added with, or the search runs
    // through the wrong list.
    Listeners& listeners = layer.singleTouch_ ? singleListeners_ : setListeners_;
    const auto found = std::ranges::find(listeners, &layer, [](const auto& one) { return one->layer.get(); });
    if (found == listeners.end()) return;

    const auto listener = *found;
    listeners.erase(found);
    listener->removed = true;
    // The claims are emptied before any handler runs, so a carryOn under way finds nothing left to
    // deliver here.
    for (const Touch& touch : std::exchange(listener->claimed, {})) layer.touchCancelled(touch);
}

void InputDispatcher::dispatch(TouchPhase phase, const Touches& touches) {
    // Copies, so that a layer that starts listening during this event waits for the next one.
    const Listeners singleListeners = singleListeners_;
    const Listeners setListeners = setListeners_;

    Touches passed;
    for (const Touch& touch : touches) {
        phase == TouchPhase::Began ? offer(singleListeners, touch) : carryOn(singleListeners, phase, touch);
        if (!swallowed_.contains(touch.id)) passed.push_back(touch);
    }
    if (passed.empty()) return;

    for (const auto& listener : setListeners) {
        if (!open_ || listener->removed) continue;
        switch (phase) {
            case TouchPhase::Began: listener->layer->touchesBegan(passed); break;
            case TouchPhase::Moved: listener->layer->touchesMoved(passed); break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled: listener->layer->touchesEnded(passed); break;
        }
    }
}

void InputDispatcher::offer(const Listeners& listeners, const Touch& touch) {
    // An id stays swallowed after its touch has ended, which hides the ending from the set
    // listeners too; a new touch with that id starts afresh.
    swallowed_.erase(touch.id);
    for (const auto& listener : listeners) {
        Layer& layer = *listener->layer;
        if (!open_ || listener->removed || !layer.touchBegan(touch)) continue;

        // The layer may have removed itself inside touchBegan, before there was a claim for remove
        // to cancel, so the cancelling happens here.
        listener->removed ? layer.touchCancelled(touch) : listener->claimed.push_back(touch);
        if (layer.singleTouch_->swallows) {
            swallowed_.insert(touch.id);
            return;
        }
    }
}

void InputDispatcher::carryOn(const Listeners& listeners, TouchPhase phase, const Touch& touch) {
    for (const auto& listener : listeners) {
        const auto claim = std::ranges::find(listener->claimed, touch.id, &Touch::id);
        if (!open_ || claim == listener->claimed.end()) continue;

        if (phase == TouchPhase::Moved) {
            *claim = touch;
            listener->layer->touchMoved(touch);
        } else {
            // The claim goes before the handler is called: a handler that removes its layer would
            // otherwise have the finished touch cancelled as well.
            listener->claimed.erase(claim);
            phase == TouchPhase::Ended ? listener->layer->touchEnded(touch)
                                       : listener->layer->touchCancelled(touch);
        }
    }
}

void InputDispatcher::pressBackKey(Node& scene) {
    for (const auto& child : std::vector(scene.children())) {
        auto* layer = dynamic_cast<Layer*>(child.get());
        if (open_ && layer && layer->backKeyEnabled_) layer->backKeyPressed();
    }
}

}  // namespace engine
