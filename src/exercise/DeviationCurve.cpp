// Reading a deviation table with rows at any headings.
#include "exercise/DeviationCurve.h"

#include "support/Umath.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The denominator must be positive. The sign is put back last, so -5/2 gives -3 just as 5/2 gives
// 3.
int RoundAwayFromZero(int numerator, int denominator)
{
    // Exact in integers, so 2.5 rounds as a student rounds it, to 3.
    const int magnitude = (2 * std::abs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

int ColumnCourse(const DeviationRow& row, DeviationColumn column)
{
    return column == DeviationColumn::Compass ? row.compassCourse : MagneticCourseOfRow(row);
}
} // namespace

DeviationCurve MakeCurve(std::vector<DeviationRow> rows)
{
    // Headings are reduced before the sort, since a row given as 360 belongs first, not last. The
    // stable sort keeps rows with equal headings in the order given.
    for (DeviationRow& row : rows)
        row.compassCourse = NormalizeAngle(row.compassCourse);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.compassCourse < b.compassCourse;
    });
    return {rows};
}

// The table's rows already run from 0 to 350 in rising order, so they need no sorting.
DeviationCurve CurveFromTable(const DeviationTable& table)
{
    std::vector<DeviationRow> rows;
    for (int row = 0; row < DeviationTableRows; ++row)
        rows.push_back({table.CompassCourse(row), table.deviation[static_cast<std::size_t>(row)]});
    return {rows};
}

int MagneticCourseOfRow(const DeviationRow& row)
{
    return NormalizeAngle(row.compassCourse + row.deviation);
}

CurveReading ReadCurve(const DeviationCurve& curve, DeviationColumn column, int course)
{
    CurveReading reading;
    reading.course = NormalizeAngle(course);
    const std::size_t count = curve.rows.size();
    if (count == 0)
        return reading;
    // A single row is both neighbours at once. The span stays 0 and covered stays true, so its
    // deviation holds for every course.
    if (count == 1) {
        const DeviationRow& only = curve.rows.front();
        reading.lowerCourse = reading.upperCourse = ColumnCourse(only, column);
        reading.lowerDeviation = reading.upperDeviation = only.deviation;
        reading.offset = NormalizeAngle(reading.course - reading.lowerCourse);
        reading.exact = reading.rounded = only.deviation;
        return reading;
    }
    // The rows follow each other round the card, the last back to the first.
    std::size_t lower = count - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const int from = ColumnCourse(curve.rows[i], column);
        // Taken round the card, the span from 350 to 10 is 20. A span of 0 counts as a full circle
        // in the test below, so such a row takes whatever course no earlier row has claimed.
        const int span = NormalizeAngle(ColumnCourse(curve.rows[(i + 1) % count], column) - from);
        if (NormalizeAngle(reading.course - from) < (span == 0 ? 360 : span)) {
            lower = i;
            break;
        }
    }
    const DeviationRow& low = curve.rows[lower];
    const DeviationRow& high = curve.rows[(lower + 1) % count];
    reading.lowerCourse = ColumnCourse(low, column);
    reading.upperCourse = ColumnCourse(high, column);
    reading.lowerDeviation = low.deviation;
    reading.upperDeviation = high.deviation;
    reading.offset = NormalizeAngle(reading.course - reading.lowerCourse);
    reading.span = NormalizeAngle(reading.upperCourse - reading.lowerCourse);
    // A course exactly on a row is covered however wide the gap after it. An uncovered course
    // still gets an interpolated value, so callers have to look at this flag.
    reading.covered = reading.offset == 0 || reading.span <= DeviationCurveMaxGap;
    // This return also keeps a span of 0 out of the division below.
    if (reading.offset == 0 || reading.span == 0) {
        reading.exact = reading.rounded = low.deviation;
        return reading;
    }
    // Everything is kept as a multiple of the span, so nothing is rounded early. With +2 at 10, +5
    // at 30 and course 20, it is 2·20 + 10·3 = 70, and 70/20 is 3.5, rounded to 4.
    const int numerator =
        low.deviation * reading.span + reading.offset * (high.deviation - low.deviation);
    reading.exact = static_cast<double>(numerator) / reading.span;
    reading.rounded = RoundAwayFromZero(numerator, reading.span);
    return reading;
}
