/*
 * Works out, from the running process and its environment variables, where the assets lie, where
 * progress is kept and which language to use. An unset variable counts the same as an empty one.
 * The two folder lookups throw with a line for the user, while the language falls back to "en".
 */
#include "host/desktop/Environment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace lullamoor {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path userDataFolder() {
    // An empty path is not absolute, so this passes over a missing XDG_DATA_HOME as well as a
    // relative one.
    if (const fs::path shared = variable("XDG_DATA_HOME"); shared.is_absolute()) return shared / "lullamoor";
    if (const fs::path home = variable("HOME"); !home.empty()) return home / ".local/share/lullamoor";
    throw std::runtime_error("there is no home folder to keep progress in; name a folder with --data");
}

}  // namespace

std::string findAssetFolder() {
    // The link leads to the running binary, so the working directory does not matter.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    // The build keeps files of its own there, so the folder alone proves nothing.
    if (!fs::exists(folder / "icon.png")) {
        throw std::runtime_error("no assets in " + folder.string() + "; ./play makes them");
    }
    return folder;
}

std::string prepareDataFolder(const std::string& chosen) {
    const fs::path folder = chosen.empty() ? userDataFolder() : fs::absolute(chosen);
    std::error_code failure;
    // A folder that already exists is no error here.
    fs::create_directories(folder, failure);
    if (failure)
        throw std::runtime_error("cannot keep progress in " + folder.string() + ": " + failure.message());
    return folder;
}

std::string localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "en";
}

}  // namespace lullamoor
