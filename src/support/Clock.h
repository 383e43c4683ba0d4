// The program's clock. Everything that asks for the time of day asks here,
// so a test can fix the time instead of bracketing the real clock.
#pragma once

#include <QDateTime>
#include <functional>

using ClockHandler = std::function<QDateTime()>;

// The current moment, in UTC.
QDateTime Now();

// Replaces the system clock; an empty handler restores it.
void SetClock(ClockHandler clock);
