// Reads the system clock, unless a test has fixed the time.
#include "support/Clock.h"

#include <chrono>

namespace
{
ClockHandler& Handler()
{
    static ClockHandler handler;
    return handler;
}
} // namespace

std::int64_t NowMilliseconds()
{
    if (Handler())
        return Handler()();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void SetClock(ClockHandler clock)
{
    Handler() = std::move(clock);
}
