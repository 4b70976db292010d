/*
 * Keeps one shared texture for each asset name, reading the file on the first request.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/image/Png.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    std::shared_ptr<Texture>& texture = textures_[name];
    if (!texture) {
        // Holds its own copy of the name, because the texture keeps this as its reloader.
        const auto read = [name] {
            auto image = readPng(assetPath(name));
            if (!image) reportMissing(name);
            return std::move(image).value_or(Image{});
        };
        texture = std::make_shared<Texture>(read(), name, read);
    }
    return texture;
}

void TextureCache::releaseUnused() {
    // A count of 1 means that only the map holds it.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
