// A ship's deviation table in the three-column form: St.K.dv. every 10°,
// the deviation, and St.K.mv. = St.K.dv. + deviation; and how a course is
// read in it.
#pragma once

#include <array>

constexpr int DeviationTableRows = 36;
constexpr int DeviationTableStep = 10;
constexpr int DeviationLimit = 8;

struct DeviationTable {
    // Whole degrees, east positive, for St.K.dv. 000°, 010°, ..., 350°.
    std::array<int, DeviationTableRows> deviation{};

    int CompassCourse(int row) const;
    int MagneticCourse(int row) const;
};

// A deviation read in one column of the table, between two neighbouring rows.
struct DeviationReading {
    int course = 0;     // the course the column was entered with
    int lowerRow = 0;   // the row at or before the course
    int upperRow = 0;   // the next row (row 0 again after row 35)
    int offset = 0;     // degrees from the lower row's course to the course
    int span = 0;       // degrees between the two rows' courses
    double exact = 0.0; // the interpolated deviation
    int rounded = 0;    // to a whole degree, halves away from zero
    bool onRow() const { return offset == 0; }
};

// A table from deviation(θ) = A + B·sin θ + C·cos θ + D·sin 2θ + E·cos 2θ,
// drawn through the program's generator, never beyond ±8°.
DeviationTable RandomDeviationTable();

// Enters the St.K.dv. column with a compass course.
DeviationReading ReadFromCompassCourse(const DeviationTable& table, int compassCourse);
// Enters the St.K.mv. column with a magnetic course.
DeviationReading ReadFromMagneticCourse(const DeviationTable& table, int magneticCourse);
