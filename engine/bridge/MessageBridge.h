#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// Lets the host run a named handler in the game by sending a JSON object.
class MessageBridge {
public:
    /// Receives the message's parameters as JSON text.
    using Handler = std::function<void(const std::string& parameters)>;

    /// The handler is registered for as long as this is kept.
    using Registration = std::shared_ptr<void>;

    /// The handler will run as an instant action on `target`, which should keep the registration.
    [[nodiscard]] Registration addHandler(std::string group, std::string name, Node& target, Handler handler);
    void removeGroup(std::string_view group);

    /// A text that is no valid message, or names no handler, is dropped.
    void receive(std::string_view json);

private:
    struct Entry {
        std::string group;
        std::string name;
        Node* target;
        Handler handler;
    };

    std::vector<std::weak_ptr<Entry>> entries_;
};

/// The running game's bridge.
MessageBridge& messageBridge();

}  // namespace engine
