#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// Decoded effects. Beyond its budget it forgets those that have gone unused the longest; a clip that is
/// still held elsewhere lives on. The mixer must be open for as long as any clip exists.
class ClipCache {
public:
    using Clip = std::shared_ptr<Mix_Chunk>;

    explicit ClipCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    /// Null for a file that holds no sound.
    Clip load(const std::string& path);

private:
    struct Entry {
        std::string path;
        Clip clip;
    };

    std::size_t budgetBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> latestFirst_;
};

}  // namespace engine
