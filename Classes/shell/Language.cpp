/*
 * Returns the stored language number only when its flag is set, and otherwise nothing.
 */
#include "Classes/shell/Language.h"

#include "engine/storage/Settings.h"

namespace lullamoor {

std::optional<int> chosenLanguage() {
    if (!engine::settings().getBool("IsLocalAppLanguage")) return std::nullopt;
    return engine::settings().getInt("MyMultiLanguageID");
}

}  // namespace lullamoor
