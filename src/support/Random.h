// The program's one pseudo-random generator.
#pragma once

#include <cstdint>

// Seeds the generator from the time of day in milliseconds since midnight UTC.
void Randomize();

// A uniform whole number in 0..n-1; 0 when n is not positive.
int Random(int n);

// Seeds the generator with a known value, so tests can fix what is drawn.
void SeedRandom(std::uint32_t seed);
