#pragma once

#include <iosfwd>
#include <string>

#include "tests/support/HeadlessHost.h"

namespace lullamoor {

/// The headless host behind a line protocol, described in docs/replay.md.
class Replay {
public:
    Replay(HeadlessOptions options, std::ostream& out) : host_(std::move(options)), out_(out) {}

    /// Prints the command's events and then `ok` or `error: why`.
    void answer(const std::string& line);

private:
    class Arguments;

    void perform(const std::string& command, Arguments& arguments);
    void store(Arguments& arguments);
    void printEvents();
    void printSprites();

    HeadlessHost host_;
    std::ostream& out_;
};

}  // namespace lullamoor
