#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace lullamoor {

/// A program that a test runs, in a fresh folder of its own. It does not outlive the test.
class Process {
public:
    /// The words are those of `env`: first any changes to the environment, then the program and its
    /// arguments.
    explicit Process(std::vector<std::string> words);
    ~Process();

    bool hasEnded();

    /// Waits for the exit code. Nothing for a program that crashes or goes on running.
    std::optional<int> finish();
    void terminate() const;

    /// Standard output and standard error so far.
    std::string output() const;
    std::vector<std::string> lines() const;
    int timesSaid(const std::string& line) const;

private:
    TemporaryFolder folder_;
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace lullamoor
