// A bearing of a landmark taken with the steering compass, corrected
// towards the chart (Pejling dv. → mv. → rv.) or worked from the chart
// towards what the compass should show (Pejling rv. → mv. → dv.). The
// deviation belongs to the ship's heading, St.K.dv., never to the
// direction of the bearing.
#pragma once

#include "exercise/DeviationCurve.h"
#include "exercise/Mistakes.h"

#include <string>
#include <vector>

enum class BearingDirection { CompassToChart, ChartToCompass };

enum class BearingKind { Compass, Magnetic, True };

constexpr int BearingStepCount = 2;

struct BearingTask {
    BearingDirection direction = BearingDirection::CompassToChart;
    int heading = 0;      // St.K.dv.
    int givenBearing = 0; // Pejling dv. from the compass, or Pejling rv. from the chart
    int variation = 0;    // east positive
    DeviationCurve table;
};

struct BearingStepSolution {
    BearingKind fromKind = BearingKind::Compass;
    BearingKind toKind = BearingKind::Magnetic;
    int from = 0;
    int course = 0;
    // The deviation step, with its reading at the heading.
    bool deviationStep = false;
    CurveReading reading;
    bool rounded = false;
};

std::string BearingName(BearingKind kind);
BearingKind GivenBearingOf(BearingDirection direction);
std::vector<BearingKind> BearingsToFind(BearingDirection direction);

// The deviation for the ship's heading: St.K.dv. entered in its own column.
CurveReading HeadingDeviation(const BearingTask& task);

// Step 0 or 1 of the task, worked from the given value.
BearingStepSolution SolveBearingStep(const BearingTask& task, int step, int from);
std::vector<BearingStepSolution> SolveBearing(const BearingTask& task);

// The facts of a step for naming a mistake, with the trap: the deviation
// read at the bearing itself (Pejling dv. in the St.K.dv. column, or
// Pejling mv. in the St.K.mv. column).
StepFacts BearingStepFacts(const BearingTask& task, int step, int from);

// Each step judged from the student's own value before it, as the chain is.
std::vector<StepMark> MarkBearing(const BearingTask& task, const std::vector<int>& answers);

// A task drawn through the program's generator, with a ship's table every
// 10°, where the deviation at the bearing differs from that at the heading
// by at least two degrees, so the trap shows.
BearingTask GenerateBearing(BearingDirection direction);

// The givens, one line each.
std::vector<std::string> BearingGivenTexts(const BearingTask& task);
// The right working, step by step.
std::vector<std::string> WorkedBearing(const BearingTask& task);
