// Finding the ship's deviation on several headings, as on board: a transit
// (two charted marks in line) or a distant object has a known true bearing;
// on each heading the compass bearing of it is read, and deviation =
// Pejling mv. − Pejling dv. (east positive) fills that row of the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class SwingingMark { Transit, DistantObject };

struct SwingingRow {
    int heading = 0;        // St.K.dv.
    int compassBearing = 0; // Pejling dv. of the mark on that heading
};

struct SwingingTask {
    SwingingMark mark = SwingingMark::Transit;
    int trueBearing = 0; // Pejling rv., from the chart
    int variation = 0;   // east positive
    std::vector<SwingingRow> rows;
};

int MagneticBearing(const SwingingTask& task);
// Pejling mv. − Pejling dv., −180..180.
int RowDeviation(const SwingingTask& task, const SwingingRow& row);

// One row marked, with what went wrong when it did.
struct SwingingRowMark {
    int right = 0;
    int answer = 0;
    bool isRight = false;
    // When two slips give the same value: the sign of the subtraction
    // before the variation forgotten, before the variation's sign.
    std::string mistake;
};

SwingingRowMark MarkSwingingRow(const SwingingTask& task, const SwingingRow& row, int answer);

// Eight headings 45° apart, the deviation from a ship's table drawn through
// the program's generator.
SwingingTask GenerateSwinging();

std::vector<std::string> SwingingGivenTexts(const SwingingTask& task);
// "Pejling mv. = Pejling rv. 100° − misvisning (+3°) = 097°, på alle kurser."
std::string WorkedMagneticBearing(const SwingingTask& task);
// The working of one row: "St.K.dv. 045°: deviation = 123° − 120° = +3°."
std::string WorkedSwingingRow(const SwingingTask& task, const SwingingRow& row);
