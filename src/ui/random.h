// Random numbers, from one generator seeded once per run from the clock.
#pragma once

#include <cstdint>

namespace ui {

// A whole number from 0 to `maximum`, both included (0 when maximum <= 0).
int64_t Random(int64_t maximum);

// Restarts the generator from a fixed seed, so that a test sees a known sequence.
void SeedRandom(uint64_t seed);

}  // namespace ui
