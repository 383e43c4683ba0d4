// Days to dates and back by whole 400-year eras of 146097 days, so every
// int day number comes out right, before 1970 too.
#include "support/Calendar.h"

namespace
{
// Converts between day numbers and calendar dates, and splits a moment into a local day and time.
// DayOf and DateOf are inverses: both count years from March inside an era, so month lengths
// follow one formula and the leap day comes last. LocalClockOf uses the same floor division to
// find its day.
constexpr std::int64_t DaysPerEra = 146097;
constexpr std::int64_t MsecsPerDay = 86'400'000;
// 0000-03-01 to 1970-01-01.
constexpr std::int64_t EpochFromMarchZero = 719468;

std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    // C++ division rounds toward zero, so a nonzero remainder with differing signs needs one less:
    // -1 by 400 gives -1, not 0.
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}
} // namespace

CalendarDay DayOf(const CivilDate& date)
{
    // Years counted from March, so the leap day ends a year.
    const std::int64_t year = std::int64_t(date.year) - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDivide(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // March is month 0; May is 2, and (153 * 2 + 2) / 5 = 61, the days of March and April.
    const std::int64_t dayOfYear =
        (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return {static_cast<int>(era * DaysPerEra + dayOfEra - EpochFromMarchZero)};
}

CivilDate DateOf(CalendarDay day)
{
    const std::int64_t days = std::int64_t(day.number) + EpochFromMarchZero;
    const std::int64_t era = FloorDivide(days, DaysPerEra);
    const std::int64_t dayOfEra = days - era * DaysPerEra;
    // Takes out the leap days before dividing. On the era's last day, 146096, the final term makes
    // it 145999 / 365 = 399; without it the year would be 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month,
            static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1)};
}

LocalClock LocalClockOf(const RecordTime& time)
{
    const std::int64_t local = time.msecsSinceEpoch + std::int64_t(time.utcOffsetSeconds) * 1000;
    const std::int64_t day = FloorDivide(local, MsecsPerDay);
    // Never negative, because day was floored: local -1 gives day -1 and second 86399, which is
    // 23:59:59.
    const std::int64_t secondOfDay = (local - day * MsecsPerDay) / 1000;
    return {{static_cast<int>(day)},
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60)};
}
