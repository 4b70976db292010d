/*
 * Turns the command line's words into `Options` in one pass from left to right. A repeated option
 * overwrites its earlier value, and the first unusable word throws.
 */
#include "host/desktop/Options.h"

#include <stdexcept>

namespace lullamoor {

Options parseOptions(const std::vector<std::string>& words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& option = *word;
        // Steps the loop's own iterator on to the next word, whatever that is: `--data --verbose`
        // takes "--verbose" as the folder. `option` still refers to the word before it.
        const auto value = [&] {
            if (++word == words.end() || word->empty())
                throw std::runtime_error(option + " needs a path; try --help");
            return *word;
        };

        if (option == "--data") {
            options.dataFolder = value();
        } else if (option == "--photo") {
            options.photo = value();
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--help") {
            options.help = true;
        } else {
            throw std::runtime_error("unknown option " + option + "; try --help");
        }
    }
    return options;
}

}  // namespace lullamoor
