/*
 * Holds the settings that the command line can change, along with the help text that describes
 * them. That text is written by hand, so a new option needs a line there as well as a branch in
 * `parseOptions`.
 */
#pragma once

#include <string>
#include <vector>

namespace lullamoor {

inline constexpr const char* kHelp = R"(usage: lullamoor [OPTION]...

  --fullscreen   fill the screen
  --photo FILE   the PNG or JPEG picture that the camera takes
  --data DIR     where progress and pictures are kept (default: $XDG_DATA_HOME/lullamoor)
  --verbose      write the debug log to standard error
  --help         show this text

The mouse is a finger, and a drag with Ctrl held is a pinch.
Escape goes back, and F11 switches full screen on and off.
)";

struct Options {
    std::string dataFolder;  ///< Empty for the user's own.
    // Stays empty unless `--photo` is given.
    std::string photo;
    bool fullscreen = false;
    bool verbose = false;
    bool help = false;
};

/// Throws `std::runtime_error` with a line for the user.
Options parseOptions(const std::vector<std::string>& words);

}  // namespace lullamoor
