// Puts a clock that always answers the fixed moment in the program's place.
#include "helpers/FixedClock.h"

#include "support/Clock.h"

FixedClock::FixedClock(const QDateTime& now)
{
    const std::int64_t milliseconds = now.toMSecsSinceEpoch();
    SetClock([milliseconds] { return milliseconds; });
}

FixedClock::~FixedClock()
{
    SetClock({});
}
