// Reads the system clock, unless a test has fixed the time.
#include "support/Clock.h"

namespace
{
ClockHandler& Handler()
{
    static ClockHandler handler;
    return handler;
}
} // namespace

QDateTime Now()
{
    if (Handler())
        return Handler()().toUTC();
    return QDateTime::currentDateTimeUtc();
}

void SetClock(ClockHandler clock)
{
    Handler() = std::move(clock);
}
