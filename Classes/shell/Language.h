#pragma once

#include <array>
#include <optional>

#include "Classes/shell/Globals.h"

namespace lullamoor {

/// The values of `LanguageID` that the scenes know. Any other shows English.
enum Language { Chinese, French, German, Spanish, Russian, Korean, Japanese, Dutch, Arabic, Hindi, English };

inline constexpr int kDefaultLanguageID = 13;

/// A table with a row for each `Language`, in their order.
template <class Row>
using Localised = std::array<Row, English + 1>;

template <class Row>
const Row& inOurLanguage(const Localised<Row>& table) {
    return table[LanguageID >= 0 && LanguageID < English ? LanguageID : English];
}

/// The language that the host stored as the player's choice, if it stored one.
std::optional<int> chosenLanguage();

}  // namespace lullamoor
