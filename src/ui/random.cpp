/*
 * Hands out random whole numbers from one shared 64-bit Mersenne Twister, made on first use and
 * restartable from a fixed seed for tests.
 */
#include "ui/random.h"

#include <chrono>
#include <random>

namespace ui {

namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator(
            static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

int64_t Random(int64_t maximum)
{
    // A negative maximum would give the distribution an empty range, with its lower bound above
    // its upper one.
    if (maximum <= 0) return 0;
    std::uniform_int_distribution<int64_t> pick(0, maximum);
    return pick(Generator());
}

void SeedRandom(uint64_t seed) { Generator().seed(seed); }

}  // namespace ui
