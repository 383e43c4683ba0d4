// Calendar days and moments as plain numbers, for the history and its plot:
// the proleptic Gregorian calendar, with no time zone rules of the core's
// own. A front end gives each moment its local offset from UTC.
#pragma once

#include <cstdint>

// Days from 1970-01-01, negative before it.
struct CalendarDay {
    int number = 0;

    // Spelled out: moc cannot read <compare>.
    friend constexpr bool operator==(CalendarDay, CalendarDay) = default;
    friend constexpr bool operator<(CalendarDay a, CalendarDay b) { return a.number < b.number; }
    friend constexpr bool operator>(CalendarDay a, CalendarDay b) { return b < a; }
    friend constexpr bool operator<=(CalendarDay a, CalendarDay b) { return !(b < a); }
    friend constexpr bool operator>=(CalendarDay a, CalendarDay b) { return !(a < b); }
    friend constexpr CalendarDay operator+(CalendarDay day, int days)
    {
        return {day.number + days};
    }
};

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

CalendarDay DayOf(const CivilDate& date);
CivilDate DateOf(CalendarDay day);

// A moment: milliseconds since 1970-01-01 00:00 UTC, and the local clock's
// offset from UTC at that moment.
struct RecordTime {
    std::int64_t msecsSinceEpoch = 0;
    int utcOffsetSeconds = 0;

    friend constexpr bool operator==(const RecordTime&, const RecordTime&) = default;
};

// The local clock's reading at a moment.
struct LocalClock {
    CalendarDay day;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalClock LocalClockOf(const RecordTime& time);
