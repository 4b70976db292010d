#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

namespace engine {

/// The one source of chance: `arc4random`, or a repeatable sequence once seeded.
std::uint32_t randomNumber();

/// Makes the numbers repeatable from here on; without a seed they are unpredictable again.
void seedRandom(std::optional<std::uint32_t> seed);

/// One of 0 .. bound - 1.
int randomBelow(int bound);

float randomBetween(float low, float high);

/// True once in `times` on average.
inline bool oneIn(int times) {
    return randomBelow(times) == 0;
}

template <class Table>
const auto& randomOf(const Table& table) {
    return table[randomBelow(static_cast<int>(std::size(table)))];
}

}  // namespace engine
