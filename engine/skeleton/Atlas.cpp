/*
 * Turns the text that lists the regions of a page into a map from name to rectangle, and gives up
 * on the whole text at the first bad line.
 */
#include "engine/skeleton/Atlas.h"

#include <sstream>

#include "engine/image/Png.h"

namespace engine {

std::optional<Atlas> parseAtlas(std::string_view text) {
    std::istringstream lines{std::string(text)};
    Atlas atlas;
    if (!std::getline(lines, atlas.page) || !atlas.page.ends_with(".png")) return std::nullopt;

    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        std::istringstream words(line);
        int x = 0, y = 0, width = 0, height = 0;
        std::string name;
        // The name is the rest of the line after the blanks, so it may contain spaces.
        if (!std::getline(words >> x >> y >> width >> height >> std::ws, name)) return std::nullopt;
        for (const int number : {x, y, width, height}) {
            if (number < 0 || number > kLongestPictureSide) return std::nullopt;
        }
        // "10 20 30 40 arm" spans (10, 20) to (40, 60); a repeated name keeps its last rectangle.
        atlas.regions[name] = Rect::between({x, y}, {x + width, y + height});
    }
    return atlas;
}

}  // namespace engine
