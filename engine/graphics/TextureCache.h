#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

/// Pictures by asset name, each read once.
class TextureCache {
public:
    /// Never null: a picture that cannot be read is reported and stands in as an empty one.
    std::shared_ptr<Texture> get(const std::string& name);

    /// Forgets the names; pictures in use stay as they are.
    void clear() { textures_.clear(); }

    /// Lets go of the pictures that nothing shows any more.
    void releaseUnused();

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

/// The running game's cache.
TextureCache& textureCache();

}  // namespace engine
