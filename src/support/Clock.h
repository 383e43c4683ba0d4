// The program's clock, which a test can fix instead of bracketing the real
// one. The random seed, the answers' times and the progress window's today
// come from here.
#pragma once

#include <QDateTime>
#include <functional>

using ClockHandler = std::function<QDateTime()>;

// The current moment, in UTC.
QDateTime Now();

// Replaces the system clock; an empty handler restores it.
void SetClock(ClockHandler clock);
