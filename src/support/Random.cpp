// A Mersenne twister behind the program's random draws.
#include "support/Random.h"

#include <QDateTime>
#include <QTime>
#include <random>

namespace
{
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}
} // namespace

void Randomize()
{
    const QTime now = QDateTime::currentDateTimeUtc().time();
    SeedRandom(static_cast<std::uint32_t>(now.msecsSinceStartOfDay()));
}

int Random(int n)
{
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> distribution(0, n - 1);
    return distribution(Generator());
}

void SeedRandom(std::uint32_t seed)
{
    Generator().seed(seed);
}
