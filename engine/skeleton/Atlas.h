#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"

namespace engine {

/// Where the parts of a skeleton lie on its one picture.
struct Atlas {
    std::string page;
    std::map<std::string, Rect> regions;  ///< In pixels, with y counted down from the page's top.
};

/// The first line names the page; each further one is `X Y WIDTH HEIGHT NAME`. Nothing for any other text.
std::optional<Atlas> parseAtlas(std::string_view text);

}  // namespace engine
