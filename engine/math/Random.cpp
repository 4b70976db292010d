/*
 * Draws from a seeded std::mt19937 when there is one and from arc4random otherwise, and derives
 * the bounded and fractional numbers from that.
 */
#include "engine/math/Random.h"

#include <cstdlib>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937> seeded;

}  // namespace

std::uint32_t randomNumber() {
    return seeded ? static_cast<std::uint32_t>((*seeded)()) : arc4random();
}

void seedRandom(std::optional<std::uint32_t> seed) {
    seeded.reset();
    if (seed) seeded.emplace(*seed);
}

int randomBelow(int bound) {
    return bound > 0 ? static_cast<int>(randomNumber() % static_cast<std::uint32_t>(bound)) : 0;
}

float randomBetween(float low, float high) {
    // Keeps 24 bits, which a float holds exactly, so the fraction stays below 1.
    return low + (high - low) * (static_cast<float>(randomNumber() >> 8) / (1 << 24));
}

}  // namespace engine
