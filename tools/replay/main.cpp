/*
 * Builds a Replay from the command line and feeds it standard input, one line at a time, until the
 * input ends. A std::exception that gets this far goes to standard error with exit code 1, which
 * keeps standard output for the answers.
 */
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/Replay.h"

namespace {

constexpr const char* kUsage = "usage: replay [--data DIR] [--seed N] [--language CODE]";

lullamoor::HeadlessOptions parseOptions(const std::vector<std::string>& words) {
    // Options come in pairs, so an even count also guarantees that words[i + 1] exists. If an
    // option is repeated, the later value replaces the earlier.
    if (words.size() % 2 != 0) throw std::runtime_error(kUsage);
    lullamoor::HeadlessOptions options;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& value = words[i + 1];
        if (words[i] == "--data") {
            options.dataFolder = value;
        } else if (words[i] == "--language") {
            options.language = value;
        } else if (words[i] == "--seed") {
            const auto [end, failure] =
                std::from_chars(value.data(), value.data() + value.size(), *options.seed);
            if (failure != std::errc{} || *end != '\0')
                throw std::runtime_error("the seed is a whole number");
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    lullamoor::Replay replay(parseOptions({argv + 1, argv + argc}), std::cout);
    for (std::string line; std::getline(std::cin, line);) replay.answer(line);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "replay: " << error.what() << '\n';
    return 1;
}
