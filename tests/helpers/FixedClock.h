// Fixes the program's clock at one moment for as long as it lives.
#pragma once

#include <QDateTime>

class FixedClock
{
public:
    explicit FixedClock(const QDateTime& now);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
