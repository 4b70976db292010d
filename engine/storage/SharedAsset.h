#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {

/// The asset as `parse` reads it, shared by all who use it at the same time.
/// Never null: one that cannot be read is reported and stands in as an empty one.
template <class Data>
std::shared_ptr<const Data> sharedAsset(const std::string& name,
                                        std::optional<Data> (*parse)(std::string_view)) {
    static std::map<std::string, std::weak_ptr<const Data>> inUse;
    const std::string path = assetPath(name);
    if (auto known = inUse[path].lock()) return known;

    const auto bytes = readFile(path);
    std::optional<Data> parsed = bytes ? parse(*bytes) : std::nullopt;
    if (!parsed) reportMissing(name);
    auto data = std::make_shared<const Data>(std::move(parsed).value_or(Data{}));
    inUse[path] = data;
    return data;
}

}  // namespace engine
