/*
 * Builds actions out of other actions: one after another, side by side, or over and over. A group
 * works out its length from its parts and, on update, turns its own time into theirs, starting and
 * stopping them as it passes. `start` has to come first, because it resets the record of what is
 * under way. A part may remove the node, so `update` looks at `playback.removed` after finishing
 * one before it goes on.
 */
#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/action/Time.h"

namespace engine {
namespace {

double totalDuration(const std::vector<Action>& actions) {
    double total = 0;
    for (const Action& action : actions) total += action->duration();
    return total;
}

double longestDuration(const std::vector<Action>& actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action->duration());
    return longest;
}

std::vector<Action> eachReversed(std::vector<Action> actions) {
    for (Action& action : actions) action = action->reverse();
    return actions;
}

/// Only ever moves on to later steps, so each starts and stops once even if an easing turns time back.
class Sequence : public CopyableAction<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps)
        : CopyableAction(totalDuration(steps)), steps_(std::move(steps)) {}

    // Turns round both the order and the steps: a move by A and then by B becomes one by minus B
    // and then by minus A.
    Action reverse() const override { return Sequence(eachReversed({steps_.rbegin(), steps_.rend()})); }

    void start(Playback&) override {
        current_ = 0;
        currentBegins_ = 0;
        currentStarted_ = false;
    }

    void update(Playback& playback, double time) override {
        while (!playback.removed) {
            Action& step = steps_[current_];
            if (!currentStarted_) step->start(playback);
            currentStarted_ = true;

            const double local = time - currentBegins_;
            // The last step takes whatever time comes and the first may go below zero, so an
            // easing's overshoot reaches them. A later step that time has turned back past waits
            // at its own 0.
            if (current_ + 1 == steps_.size() || !hasReached(local, step->duration())) {
                return step->update(playback, current_ == 0 ? local : std::max(local, 0.0));
            }
            // Finishes the step at exactly its length and carries the rest on: with steps of 1 and
            // 2 seconds, time 1.5 ends the first at 1 and gives the second 0.5.
            step->update(playback, step->duration());
            if (playback.removed) return;
            step->stop(playback);
            currentBegins_ += step->duration();
            currentStarted_ = false;
            ++current_;
        }
    }

    void stop(Playback& playback) override {
        if (currentStarted_) steps_[current_]->stop(playback);
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
    double currentBegins_ = 0;
    bool currentStarted_ = false;
};

class Together : public CopyableAction<Together> {
public:
    explicit Together(std::vector<Action> members)
        : CopyableAction(longestDuration(members)), members_(std::move(members)) {}

    Action reverse() const override { return Together(eachReversed(members_)); }

    void start(Playback& playback) override {
        finished_.assign(members_.size(), false);
        for (Action& member : members_) member->start(playback);
    }

    void update(Playback& playback, double time) override {
        for (std::size_t i = 0; i < members_.size() && !playback.removed; ++i) {
            if (finished_[i]) continue;
            const double length = members_[i]->duration();
            // A shorter member ends at exactly its own length and is not touched again; the
            // longest run until `stop`, so they still feel an easing's overshoot. With lengths 1
            // and 3, time 1.2 gives the first 1 and the second 1.2.
            finished_[i] = !hasReached(length, duration()) && hasReached(time, length);
            members_[i]->update(playback, finished_[i] ? length : time);
            if (finished_[i] && !playback.removed) members_[i]->stop(playback);
        }
    }

    void stop(Playback& playback) override {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (!finished_[i]) members_[i]->stop(playback);
        }
    }

private:
    std::vector<Action> members_;
    std::vector<bool> finished_;
};

class Forever : public CopyableAction<Forever> {
public:
    explicit Forever(Action pass)
        : CopyableAction(std::numeric_limits<double>::infinity()), pass_(std::move(pass)) {}

    Action reverse() const override { return Forever(pass_->reverse()); }

    void start(Playback& playback) override {
        passBegins_ = 0;
        pass_->start(playback);
    }

    void update(Playback& playback, double time) override {
        const double length = pass_->duration();
        if (hasReached(time - passBegins_, length)) {
            pass_->update(playback, length);
            if (playback.removed) return;
            pass_->start(playback);
            // A pass shorter than a step runs once a step.
            passBegins_ = length < kStepSeconds ? time : passBegins_ + length;
            // The new pass waits for the next update. Going on would run it twice in this one, so
            // a pass that is a single call would call twice.
            if (length < kStepSeconds) return;
        }
        pass_->update(playback, std::max(time - passBegins_, 0.0));
    }

    void stop(Playback& playback) override { pass_->stop(playback); }

private:
    Action pass_;
    double passBegins_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    // `Sequence::update` reads the current step without asking whether there is one, so an empty
    // list becomes a delay of 0.
    return steps.empty() ? delay(0) : Sequence(std::move(steps));
}

Action together(std::vector<Action> members) {
    return Together(std::move(members));
}

Action repeat(int times, const Action& action) {
    return sequence(std::vector<Action>(std::max(times, 0), action));
}

Action forever(Action action) {
    return Forever(std::move(action));
}

}  // namespace engine
