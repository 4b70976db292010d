#pragma once

#include <concepts>
#include <memory>

namespace engine {

class Node;
class Action;

/// One running of an action on a node.
struct Playback {
    Node& target;
    bool removed = false;  ///< A callback took the action off its node: nothing more of it may happen.
};

/// What an action does. It is started once, updated until its time is up and then stopped, unless it is
/// removed from its node first.
class TimedAction {
public:
    explicit TimedAction(double duration) : duration_(duration) {}
    virtual ~TimedAction() = default;

    double duration() const { return duration_; }

    virtual std::unique_ptr<TimedAction> clone() const = 0;

    /// The action played backwards; for one that has no direction, the same again.
    virtual Action reverse() const;

    virtual void start(Playback&) {}

    /// `time` counts seconds from the start. Under an easing it may overshoot either end and turn back.
    virtual void update(Playback&, double /*time*/) {}

    virtual void stop(Playback&) {}

private:
    double duration_;
};

/// An action as a value: it can be kept, copied and run on any number of nodes.
class Action {
public:
    template <std::derived_from<TimedAction> Kind>
    Action(Kind action) : body_(std::make_unique<Kind>(std::move(action))) {}
    explicit Action(std::unique_ptr<TimedAction> body) : body_(std::move(body)) {}

    Action(const Action& other) : body_(other.body_->clone()) {}
    Action(Action&&) = default;
    Action& operator=(Action other) {
        body_ = std::move(other.body_);
        return *this;
    }

    TimedAction* operator->() { return body_.get(); }
    const TimedAction* operator->() const { return body_.get(); }

private:
    std::unique_ptr<TimedAction> body_;
};

inline Action TimedAction::reverse() const {
    return Action(clone());
}

/// The base for a new kind of action, which gets `clone` from its copy constructor.
template <class Kind>
class CopyableAction : public TimedAction {
public:
    using TimedAction::TimedAction;

    std::unique_ptr<TimedAction> clone() const override {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
};

}  // namespace engine
