#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

using Json = std::shared_ptr<json_t>;

/// Takes over the caller's reference.
Json adoptJson(json_t* value);

/// Null for a text that is no JSON object.
Json parseJsonObject(std::string_view text);

/// "null" for no value.
std::string jsonText(const json_t* value, int flags = JSON_COMPACT);

}  // namespace engine
