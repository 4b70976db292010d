/*
 * Wraps Jansson's counted references and allocated texts in owners that release them.
 */
#include "engine/storage/Json.h"

#include <cstdlib>

namespace engine {

Json adoptJson(json_t* value) {
    return value ? Json(value, [](json_t* owned) { json_decref(owned); }) : nullptr;
}

Json parseJsonObject(std::string_view text) {
    Json value = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    // Arrays and bare values parse too, but are dropped here.
    return json_is_object(value.get()) ? value : nullptr;
}

std::string jsonText(const json_t* value, int flags) {
    // The flag admits bare values such as 5; a failed dump gives null.
    const std::unique_ptr<char, decltype(&std::free)> text(json_dumps(value, flags | JSON_ENCODE_ANY),
                                                           std::free);
    return text ? text.get() : "null";
}

}  // namespace engine
