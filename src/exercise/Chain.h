// The whole chain of course corrections in one exercise, as at the exam:
// Beh.K.rv. -(current)- Sejl.K.rv. -(leeway)- St.K.rv. -(variation)-
// St.K.mv. -(deviation)- St.K.dv., worked from either end.
#pragma once

#include "exercise/CurrentTriangle.h"
#include "exercise/DeviationTable.h"
#include "exercise/ExerciseGenerator.h"

#include <string>
#include <utility>
#include <vector>

enum class ChainDirection { ChartToCompass, CompassToChart };

// The five courses of the chain, from the chart towards the compass.
enum class ChainCourse { BehKrv, SejlKrv, StKrv, StKmv, StKdv };

enum class ChainStep { Current, Leeway, Variation, Deviation };

constexpr int ChainStepCount = 4;

struct Chain {
    ChainDirection direction = ChainDirection::ChartToCompass;
    // Beh.K.rv. from the chart, or St.K.dv. from the compass.
    int givenCourse = 0;
    // The current's set (the direction it flows towards) and its rate, and
    // the boat's speed through the water; knots in tenths.
    int currentSet = 0;
    int currentRateTenths = 0;
    int speedTenths = 0;
    // The compass point the wind blows from, and the leeway 1..10.
    std::string windPoint;
    int leeway = 0;
    // Signed, east positive.
    int variation = 0;
    DeviationTable table;

    double CurrentRate() const { return currentRateTenths / 10.0; }
    double Speed() const { return speedTenths / 10.0; }
    int DownwindBearing() const;
};

// One step worked from a course: what it gives and how.
struct ChainStepSolution {
    ChainStep step = ChainStep::Current;
    ChainCourse fromCourse = ChainCourse::BehKrv;
    ChainCourse toCourse = ChainCourse::SejlKrv;
    int from = 0;
    int course = 0;
    // A fraction was rounded to reach course (the triangle or an
    // interpolated deviation).
    bool rounded = false;
    // Current: the triangle. Leeway: the side the wind sets the ship.
    // Deviation: the reading in the table.
    CurrentTriangle triangle;
    SetSide drift = SetSide::None;
    DeviationReading reading;
};

std::string ChainCourseName(ChainCourse course);
// The course the chain starts from, and the four it asks for, in order.
ChainCourse GivenCourseOf(ChainDirection direction);
std::vector<ChainCourse> CoursesToFind(ChainDirection direction);
std::vector<ChainStep> StepsOf(ChainDirection direction);
// The courses a step joins, worked from and found: step i joins the chain's
// courses i and i + 1, counted from the chart.
std::pair<ChainCourse, ChainCourse> StepCoursesOf(ChainStep step, ChainDirection direction);

// Whether the wind comes in forward of the beam, and not dead ahead.
bool WindForwardOfBeam(int course, int windFrom);

// One step of the chain from a course, by the rules of the exercise types.
ChainStepSolution SolveStep(const Chain& chain, ChainStep step, int from);
// Every step from the given course, in working order.
std::vector<ChainStepSolution> SolveChain(const Chain& chain);

// A new chain in the given direction, drawn through the program's generator.
Chain GenerateChain(ChainDirection direction);
