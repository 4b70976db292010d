#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace lullamoor {

/// Collects the log's complaints, for tests that run without a host.
struct CapturedLog {
    CapturedLog() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Missing) missing.emplace_back(text);
        });
    }
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() { engine::setLogSink({}); }

    std::vector<std::string> errors;
    std::vector<std::string> missing;
};

}  // namespace lullamoor
