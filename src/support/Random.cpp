// The program's generator, or the stand-in a test has put in its place.
#include "support/Random.h"

#include "support/Clock.h"

#include <random>

namespace
{
// Sends seeding and drawing through Source, which picks the replacement if one is set and this
// generator otherwise. Until it is seeded, the generator repeats the same sequence in every run.
class ProgramGenerator final : public RandomSource
{
public:
    void Seed(std::uint32_t seed) override { FGenerator.seed(seed); }
    int Draw(int n) override
    {
        std::uniform_int_distribution<int> distribution(0, n - 1);
        return distribution(FGenerator);
    }

private:
    std::mt19937 FGenerator;
};

RandomSource*& Replacement()
{
    static RandomSource* replacement = nullptr;
    return replacement;
}

RandomSource& Source()
{
    static ProgramGenerator generator;
    return Replacement() ? *Replacement() : generator;
}
} // namespace

void Randomize()
{
    constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;
    std::int64_t sinceMidnight = NowMilliseconds() % MillisecondsPerDay;
    // A clock before 1970 leaves a negative remainder; -1 becomes 86399999.
    if (sinceMidnight < 0)
        sinceMidnight += MillisecondsPerDay;
    SeedRandom(static_cast<std::uint32_t>(sinceMidnight));
}

int Random(int n)
{
    // The distribution needs 0 <= n - 1; returning here also leaves the sequence untouched.
    if (n <= 0)
        return 0;
    return Source().Draw(n);
}

void SeedRandom(std::uint32_t seed)
{
    Source().Seed(seed);
}

void SetRandomSource(RandomSource* source)
{
    // Only the pointer is kept, so the source must outlive its use here.
    Replacement() = source;
}
