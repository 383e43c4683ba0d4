// A task the student types in from an exam paper or a textbook: a whole
// chain either way, or a bearing either way, with the ship's own deviation
// table at any headings. Every field is checked with a Danish message
// before the task is worked.
#pragma once

#include "exercise/Bearing.h"
#include "exercise/Chain.h"
#include "exercise/CurrentTriangle.h"
#include "exercise/DeviationCurve.h"
#include "exercise/Mistakes.h"

#include <optional>
#include <string>
#include <vector>

enum class OwnTaskKind { ChainToCompass, ChainToChart, BearingToChart, BearingToCompass };

enum class OwnTaskField {
    Course,
    Bearing,
    CurrentSet,
    CurrentRate,
    Speed,
    WindFrom,
    Leeway,
    Variation,
    Deviation
};

// The fields as typed. A chain without current or wind leaves those empty;
// a bearing uses the course (the ship's St.K.dv.), the bearing, the
// variation and the table only.
struct OwnTaskInput {
    OwnTaskKind kind = OwnTaskKind::ChainToCompass;
    std::string course;
    std::string bearing;
    std::string currentSet;
    std::string currentRate;
    std::string speed;
    std::string windFrom;
    std::string leeway;
    std::string variation;
    // Rows such as "000 +2" on lines of their own or between semicolons, or
    // one deviation alone for every heading.
    std::string deviation;
};

struct InputProblem {
    OwnTaskField field = OwnTaskField::Course;
    std::string message;
};

struct OwnTask {
    OwnTaskKind kind = OwnTaskKind::ChainToCompass;
    int course = 0; // Beh.K.rv. or St.K.dv.
    bool hasCurrent = false;
    int currentSet = 0;
    int currentRateTenths = 0;
    int speedTenths = 0;
    bool hasWind = false;
    int windFrom = 0; // the bearing the wind blows from
    int leeway = 0;
    int variation = 0;
    DeviationCurve table;
    // A bearing task; its heading is the course above.
    BearingTask bearing;

    bool IsBearing() const;
};

// The task, or every problem found, one per field, in the order of the fields.
struct OwnTaskCheck {
    std::optional<OwnTask> task;
    std::vector<InputProblem> problems;
};

OwnTaskCheck CheckOwnTask(const OwnTaskInput& input);

// The names of the values to find, in working order.
std::vector<std::string> OwnTaskNames(const OwnTask& task);
std::string OwnTaskGivenName(const OwnTask& task);

// A chain step worked from a course: the facts for marking and naming the mistake.
StepFacts OwnChainStepFacts(const OwnTask& task, ChainStep step, int from);
// The four steps of an own chain in the order they are worked: current,
// leeway, variation, deviation from the chart, the other way round from the
// compass.
std::vector<ChainStep> OwnChainSteps(const OwnTask& task);

// Marks the answers in working order: two for a bearing, four for a chain.
std::vector<StepMark> MarkOwnTask(const OwnTask& task, const std::vector<int>& answers);
// The right values in working order.
std::vector<int> SolveOwnTask(const OwnTask& task);
// The givens and the right working, one line each.
std::vector<std::string> OwnTaskGivenTexts(const OwnTask& task);
std::vector<std::string> WorkedOwnTask(const OwnTask& task);
