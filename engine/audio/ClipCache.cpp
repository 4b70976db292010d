/*
 * Loads sound clips by path and keeps recent ones in a list, latest first, shared with whoever
 * holds them.
 */
#include "engine/audio/ClipCache.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

ClipCache::Clip ClipCache::load(const std::string& path) {
    if (const auto kept = std::ranges::find(latestFirst_, path, &Entry::path); kept != latestFirst_.end()) {
        latestFirst_.splice(latestFirst_.begin(), latestFirst_, kept);
        return kept->clip;
    }

    const Clip clip(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!clip || clip->alen == 0) return nullptr;

    latestFirst_.push_front({path, clip});
    // Drops clips from the back until the budget fits. A clip larger than the whole budget drops
    // out itself, yet is still returned.
    for (bytes_ += clip->alen; bytes_ > budgetBytes_; latestFirst_.pop_back()) {
        bytes_ -= latestFirst_.back().clip->alen;
    }
    return clip;
}

}  // namespace engine
