#pragma once

#include <string>

namespace lullamoor {

/// The baked assets beside the program. Throws `std::runtime_error` when they are not there.
std::string findAssetFolder();

/// Makes the chosen folder or, with none chosen, the user's own. Throws `std::runtime_error` when it cannot.
std::string prepareDataFolder(const std::string& chosen);

/// The language of the user's locale, such as "de" for "de_AT.UTF-8".
std::string localeLanguage();

}  // namespace lullamoor
