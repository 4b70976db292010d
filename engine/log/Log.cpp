/*
 * Formats printf-style messages and passes them to one replaceable sink. A mutex guards the sink
 * and the set of names already reported. It is held while the sink runs and is not recursive, so a
 * sink must not log or replace itself.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex mutex;
LogSink currentSink = standardErrorSink(false);
std::set<std::string, std::less<>> reported;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, va_list arguments) {
    // Measuring uses up a va_list, so it works on a copy and leaves the arguments for the real
    // pass.
    va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, measured)), '\0');
    va_end(measured);
    // The extra byte is for the terminator, which lands on the string's own: "abc" measures 3 and
    // is written with room for 4.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void write(LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex);
    currentSink(level, text);
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(mutex);
    currentSink = sink ? std::move(sink) : standardErrorSink(false);
    // A new sink hears of missing names again.
    reported.clear();
}

LogSink standardErrorSink(bool verbose) {
    return [verbose](LogLevel level, std::string_view text) {
        if (level == LogLevel::Debug && !verbose) return;
        const char* lead = level == LogLevel::Missing ? "missing or malformed: " : "";
        std::fprintf(stderr, "%s%.*s\n", lead, static_cast<int>(text.size()), text.data());
    };
}

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, formatList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, formatList(format, arguments));
    va_end(arguments);
}

void logAssert(const char* expectation) {
    logError("Assert failed: %s", expectation);
}

void reportMissing(std::string_view name) {
    const std::lock_guard lock(mutex);
    // Calls the sink directly, since write would lock the mutex a second time.
    if (reported.emplace(name).second) currentSink(LogLevel::Missing, name);
}

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
