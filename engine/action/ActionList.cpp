/*
 * Steps the actions of one node, with beginStep called before each advance. Removal only marks an
 * entry, and the next beginStep erases it, so callbacks may remove or add actions while advance is
 * looping. An action added then waits beyond admitted_ for the next step.
 */
#include "engine/action/ActionList.h"

#include <algorithm>

#include "engine/action/Time.h"

namespace engine {

void ActionList::add(Action action, Node& target) {
    Running& added = *running_.emplace_back(std::make_unique<Running>(Running{std::move(action), {target}}));
    added.action->start(added.playback);
}

void ActionList::removeAll() {
    for (const auto& running : running_) running->playback.removed = true;
}

int ActionList::count() const {
    return static_cast<int>(
        std::ranges::count(running_, false, [](const auto& one) { return one->playback.removed; }));
}

bool ActionList::beginStep() {
    std::erase_if(running_, [](const auto& running) { return running->playback.removed; });
    admitted_ = running_.size();
    return admitted_ > 0;
}

void ActionList::advance() {
    for (std::size_t i = 0; i < admitted_; ++i) {
        auto& [action, playback, steps] = *running_[i];
        if (playback.removed) continue;

        const double time = static_cast<double>(++steps) * kStepSeconds;
        const bool done = hasReached(time, action->duration());
        action->update(playback, done ? action->duration() : time);
        // Checked again because the update may have removed the action, which must then not be
        // stopped.
        if (done && !playback.removed) {
            playback.removed = true;
            action->stop(playback);
        }
    }
}

}  // namespace engine
