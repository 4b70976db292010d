/*
 * Keeps a node's timers and calls them back once enough whole steps have gone by. `beginStep`
 * fixes how many timers the coming `advance` visits, so one scheduled by a callback waits for the
 * next step. Cancelling only sets `times` to 0, since the callback may be running at that moment;
 * `beginStep` drops the entry later.
 */
#include "engine/action/TimerList.h"

#include "engine/action/Time.h"

namespace engine {

void TimerList::schedule(const TimerName& name, const Timing& timing, std::function<void()> callback) {
    if (Timer* pending = find(name)) {
        pending->timing.interval = timing.interval;
    } else {
        timers_.push_back(std::make_unique<Timer>(Timer{name, timing, std::move(callback)}));
    }
}

void TimerList::cancel(const TimerName& name) {
    if (Timer* pending = find(name)) pending->timing.times = 0;
}

void TimerList::cancelAll() {
    for (const auto& timer : timers_) timer->timing.times = 0;
}

bool TimerList::beginStep() {
    std::erase_if(timers_, [](const auto& timer) { return timer->timing.times == 0; });
    admitted_ = timers_.size();
    return admitted_ > 0;
}

void TimerList::advance() {
    for (std::size_t i = 0; i < admitted_; ++i) {
        // The timers sit behind pointers, so these references hold even if a callback makes
        // `timers_` grow.
        auto& [name, timing, callback, stepsWaited] = *timers_[i];
        if (timing.times == 0) continue;
        // Counting steps keeps rounding errors from adding up: an interval of 0.1 fires at step 6,
        // one of 0.11 at step 7.
        const double waited = static_cast<double>(++stepsWaited) * kStepSeconds;
        if (!hasReached(waited, timing.firstDelay.value_or(timing.interval))) continue;

        // Settled before the call, so that a one-shot can arm itself again.
        stepsWaited = 0;
        timing.firstDelay.reset();
        if (timing.times != Timing::kEndless) --timing.times;
        callback();
    }
}

TimerList::Timer* TimerList::find(const TimerName& name) const {
    for (const auto& timer : timers_) {
        if (timer->timing.times != 0 && timer->name == name) return timer.get();
    }
    return nullptr;
}

}  // namespace engine
