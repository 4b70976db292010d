#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Writes beside the file, syncs and renames, so that the file is always the old or the new one, whole.
/// A failure is logged.
[[nodiscard]] bool writeFileSafely(const std::string& path, std::string_view bytes);

/// Where the running game finds the asset of that name.
std::string assetPath(std::string_view name);

/// The running game's writable directory, ending in a separator.
const std::string& writablePath();

}  // namespace engine
