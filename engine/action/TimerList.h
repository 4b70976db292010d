#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// When a timer fires, in seconds. A time of 0 means the next step.
struct Timing {
    static constexpr int kEndless = -1;

    float interval = 0;
    std::optional<float> firstDelay = std::nullopt;  ///< Without one, the first wait is an interval.
    int times = kEndless;
};

/// A timer's name: the member function it calls and, for one that serves several things, which of them.
class TimerName {
public:
    template <class Method>
    explicit TimerName(Method method) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
    }

    template <class Method, class Which>
    TimerName(Method method, Which which) : TimerName(method) {
        which_ = static_cast<long>(which);
    }

    bool operator==(const TimerName&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    long which_ = 0;
};

/// The timers of one node.
class TimerList {
public:
    /// For a timer that is already pending, only the interval changes.
    void schedule(const TimerName& name, const Timing& timing, std::function<void()> callback);
    void cancel(const TimerName& name);
    void cancelAll();
    bool isPending(const TimerName& name) const { return find(name) != nullptr; }

    /// Called between steps: drops what has ended and admits what was added. False when nothing is left.
    bool beginStep();
    void advance();

private:
    struct Timer {
        TimerName name;
        Timing timing;
        std::function<void()> callback;
        long stepsWaited = 0;
    };

    Timer* find(const TimerName& name) const;

    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t admitted_ = 0;
};

}  // namespace engine
