/*
 * Runs the desktop game from command line to exit status: options first, then the log, then the
 * host, with any standard exception becoming one line on standard error and status 1.
 */
#include <exception>
#include <iostream>

#include "engine/log/Log.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"

int main(int argc, char** argv) try {
    using namespace lullamoor;

    const Options options = parseOptions({argv + 1, argv + argc});
    if (options.help) {
        std::cout << kHelp;
        return 0;
    }
    engine::setLogSink(engine::standardErrorSink(options.verbose));
    DesktopHost(options).run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "lullamoor: " << error.what() << '\n';
    return 1;
}
