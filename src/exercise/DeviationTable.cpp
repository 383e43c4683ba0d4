// Deviation tables: a smooth curve of whole degrees, read by linear
// interpolation between the two rows around a course.
#include "exercise/DeviationTable.h"

#include "support/Random.h"
#include "support/Umath.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
// A coefficient in tenths of a degree, from -limit to +limit.
double RandomCoefficient(int limitTenths)
{
    // Drawing whole tenths around zero makes both ends reachable: a limit of 15 gives -1.5 to +1.5
    // in steps of 0.1.
    return (Random(2 * limitTenths + 1) - limitTenths) / 10.0;
}

int RoundAwayFromZero(int numerator, int denominator)
{
    // Exact in integers, so 2.5 rounds as a student rounds it, to 3.
    const int magnitude = (2 * std::abs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// Reads a column whose course at row i is columnCourse(i) + 360·k, rising
// with i; rows wrap from 35 to 0.
template <typename ColumnCourse>
DeviationReading ReadColumn(const DeviationTable& table, int course, ColumnCourse columnCourse)
{
    DeviationReading reading;
    reading.course = NormalizeAngle(course);
    for (int row = 0; row < DeviationTableRows; ++row) {
        const int next = (row + 1) % DeviationTableRows;
        const int lower = columnCourse(row);
        // In the magnetic column the span varies with the deviation: rows with +3 at 90 and +5 at
        // 100 stand at 93 and 105, 12 apart. The column must rise from row to row, since a
        // deviation falling by 10 would leave a span of 0 that no course fits.
        const int span = NormalizeAngle(columnCourse(next) - lower);
        const int offset = NormalizeAngle(reading.course - lower);
        // The upper end is excluded, so a course exactly on a row takes that row as its lower one,
        // with offset 0.
        if (offset < span) {
            reading.lowerRow = row;
            reading.upperRow = next;
            reading.offset = offset;
            reading.span = span;
            break;
        }
    }
    const int lowerDeviation = table.deviation[static_cast<std::size_t>(reading.lowerRow)];
    const int change = table.deviation[static_cast<std::size_t>(reading.upperRow)] - lowerDeviation;
    // Continuing with those rows, magnetic course 99 has offset 6, so the numerator is 3·12 + 6·2
    // = 48 and the deviation 48/12 = +4. The division relies on the search having found a span
    // above zero.
    const int numerator = lowerDeviation * reading.span + reading.offset * change;
    reading.exact = static_cast<double>(numerator) / reading.span;
    reading.rounded = RoundAwayFromZero(numerator, reading.span);
    return reading;
}
} // namespace

int DeviationTable::CompassCourse(int row) const
{
    return row * DeviationTableStep;
}

int DeviationTable::MagneticCourse(int row) const
{
    // A westerly deviation in row 0 crosses north: -3 gives 357.
    return NormalizeAngle(CompassCourse(row) + deviation[static_cast<std::size_t>(row)]);
}

DeviationTable RandomDeviationTable()
{
    DeviationTable table;
    bool withinLimit = false;
    // The coefficients together can exceed the limit, so a curve that breaks it is dropped whole
    // and all five are drawn again. Clipping single rows would spoil the smooth shape.
    while (!withinLimit) {
        const double a = RandomCoefficient(15);
        const double b = RandomCoefficient(60);
        const double c = RandomCoefficient(60);
        const double d = RandomCoefficient(15);
        const double e = RandomCoefficient(15);
        withinLimit = true;
        for (int row = 0; row < DeviationTableRows; ++row) {
            const double theta = row * DeviationTableStep * std::numbers::pi / 180.0;
            const double value = a + b * std::sin(theta) + c * std::cos(theta) +
                                 d * std::sin(2 * theta) + e * std::cos(2 * theta);
            const int whole = static_cast<int>(std::lround(value));
            table.deviation[static_cast<std::size_t>(row)] = whole;
            // The limit is tested on the rounded value, so 8.4 passes as 8 and 8.5 fails as 9. The
            // loop fills the remaining rows even after a failure, and the next draw overwrites
            // them all.
            withinLimit = withinLimit && std::abs(whole) <= DeviationLimit;
        }
    }
    return table;
}

DeviationReading ReadFromCompassCourse(const DeviationTable& table, int compassCourse)
{
    return ReadColumn(table, compassCourse, [&](int row) { return table.CompassCourse(row); });
}

DeviationReading ReadFromMagneticCourse(const DeviationTable& table, int magneticCourse)
{
    // Searching the magnetic values directly finds the deviation in one pass, with no need to
    // guess the compass course first.
    return ReadColumn(table, magneticCourse, [&](int row) { return table.MagneticCourse(row); });
}
