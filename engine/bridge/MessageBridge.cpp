/*
 * Passes JSON messages from the host to the first live handler registered under the name they
 * carry. The list holds weak pointers, so an entry lives only as long as its registration is kept;
 * dead ones stay in the list until removeGroup sweeps them out.
 */
#include "engine/bridge/MessageBridge.h"

#include "engine/action/Actions.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/Json.h"

namespace engine {

MessageBridge::Registration MessageBridge::addHandler(std::string group, std::string name, Node& target,
                                                      Handler handler) {
    auto entry =
        std::make_shared<Entry>(Entry{std::move(group), std::move(name), &target, std::move(handler)});
    entries_.push_back(entry);
    return entry;
}

void MessageBridge::removeGroup(std::string_view group) {
    // The test for expiry comes first, since lock() on a dead entry gives null.
    std::erase_if(entries_,
                  [group](const auto& kept) { return kept.expired() || kept.lock()->group == group; });
}

void MessageBridge::receive(std::string_view json) {
    const Json message = parseJsonObject(json);
    const char* name = json_string_value(json_object_get(message.get(), "calling_method_name"));
    if (!name) return logError("message bridge: not a JSON object that names a handler");

    const std::string parameters = jsonText(json_object_get(message.get(), "calling_method_params"));
    for (const auto& kept : entries_) {
        if (const auto entry = kept.lock(); entry && entry->name == name) {
            // The action owns copies of handler and text, so it outlives the registration and the
            // message.
            entry->target->run(call([handler = entry->handler, parameters] { handler(parameters); }));
            return;
        }
    }
}

}  // namespace engine
