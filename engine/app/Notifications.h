#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

/// Posted when the surface was made anew and everything on the GPU has to come back.
inline constexpr const char* kComeToForeground = "event_come_to_foreground";

/// Events by name. An observer stays for as long as the game runs.
class Notifications {
public:
    void observe(std::string name, std::function<void()> observer) {
        observers_.emplace(std::move(name), std::move(observer));
    }

    void post(const std::string& name) const {
        for (auto [entry, end] = observers_.equal_range(name); entry != end; ++entry) entry->second();
    }

private:
    std::multimap<std::string, std::function<void()>> observers_;
};

}  // namespace engine
