#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// The actions running on one node.
class ActionList {
public:
    /// Starts the action at once; its time runs from the next step.
    void add(Action action, Node& target);

    /// Removing is not stopping: a sound that an action started plays on.
    void removeAll();
    int count() const;

    /// Called between steps: drops what has ended and admits what was added. False when nothing is left.
    bool beginStep();
    void advance();

private:
    struct Running {
        Action action;
        Playback playback;
        long steps = 0;
    };

    std::vector<std::unique_ptr<Running>> running_;
    std::size_t admitted_ = 0;
};

}  // namespace engine
