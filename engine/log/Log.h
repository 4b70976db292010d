#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel {
    Debug,
    Error,
    Missing,  ///< The text is the name of an asset that could not be used.
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Where the lines go. Without a sink, all but the debug lines go to standard error.
void setLogSink(LogSink sink);

/// Writes a line to standard error; the debug lines only when `verbose`.
LogSink standardErrorSink(bool verbose);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Notes a broken expectation; play goes on.
void logAssert(const char* expectation);

/// Names an absent or malformed asset, once however often it is asked for.
void reportMissing(std::string_view name);

/// printf into a string, for numbered file names and the like.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace engine
