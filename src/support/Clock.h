// The program's clock, which a test can fix instead of bracketing the real
// one. The random seed, the answers' times and the progress window's today
// come from here.
#pragma once

#include <cstdint>
#include <functional>

// Milliseconds since 1970-01-01 00:00 UTC.
using ClockHandler = std::function<std::int64_t()>;

// The current moment, in milliseconds since 1970-01-01 00:00 UTC.
std::int64_t NowMilliseconds();

// Replaces the system clock; an empty handler restores it.
void SetClock(ClockHandler clock);
