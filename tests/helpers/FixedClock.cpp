// Puts a clock that always answers the fixed moment in the program's place.
#include "helpers/FixedClock.h"

#include "support/Clock.h"

FixedClock::FixedClock(const QDateTime& now)
{
    SetClock([now] { return now; });
}

FixedClock::~FixedClock()
{
    SetClock({});
}
