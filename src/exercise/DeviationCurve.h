// A deviation table with rows at any headings, as a ship's own card or an
// exam paper gives it: St.K.dv. and the deviation, read by linear
// interpolation between the neighbouring rows in either column.
#pragma once

#include "exercise/DeviationTable.h"

#include <optional>
#include <vector>

struct DeviationRow {
    int compassCourse = 0; // St.K.dv., 0..359
    int deviation = 0;     // whole degrees, east positive
};

// Neighbouring rows further apart than this leave the courses between them
// uncovered: a straight line across them is no longer the ship's curve.
constexpr int DeviationCurveMaxGap = 90;

struct DeviationCurve {
    // Sorted by St.K.dv., no heading twice. One row stands for one deviation
    // on every heading.
    std::vector<DeviationRow> rows;
};

enum class DeviationColumn { Compass, Magnetic };

// A deviation read in one column between two neighbouring rows.
struct CurveReading {
    int course = 0;      // the course the column was entered with
    int lowerCourse = 0; // the column's value in the row at or before it
    int upperCourse = 0; // and in the next row
    int lowerDeviation = 0;
    int upperDeviation = 0;
    int offset = 0;      // degrees from the lower row to the course
    int span = 0;        // degrees between the two rows; 0 on a row
    double exact = 0.0;  // the interpolated deviation
    int rounded = 0;     // to a whole degree, halves away from zero
    bool covered = true; // the two rows are close enough to read between
    bool OnRow() const { return offset == 0; }
};

// The rows sorted; duplicates are left for the caller to refuse.
DeviationCurve MakeCurve(std::vector<DeviationRow> rows);
// The 36 rows of a ship's table every 10°.
DeviationCurve CurveFromTable(const DeviationTable& table);

int MagneticCourseOfRow(const DeviationRow& row);

// Reads the curve in the St.K.dv. or the St.K.mv. column. An empty curve
// reads 0°.
CurveReading ReadCurve(const DeviationCurve& curve, DeviationColumn column, int course);
