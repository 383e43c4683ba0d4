// The program's one pseudo-random generator.
#pragma once

#include <cstdint>

// Where the draws come from: the program's generator, or in a test a
// stand-in that states what is drawn.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // A uniform whole number in 0..n-1, for a positive n.
    virtual int Draw(int n) = 0;
};

// Seeds the generator from the time of day in milliseconds since midnight UTC.
void Randomize();

// A uniform whole number in 0..n-1; 0 when n is not positive.
int Random(int n);

// Seeds the generator with a known value, so tests can fix what is drawn.
void SeedRandom(std::uint32_t seed);

// Replaces the program's generator; nullptr restores it.
void SetRandomSource(RandomSource* source);
