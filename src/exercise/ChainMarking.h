// Marking a worked chain as an examiner does: a step is right when it is
// right from the student's own previous value or from the right one, so one
// slip counts once.
#pragma once

#include "exercise/Chain.h"

#include <string>
#include <vector>

// One checked step, as the progress history records it.
struct ChainStepResult {
    std::string stepName; // the course found, e.g. "Sejl.K.rv."
    // What the step is judged from: the given or the student's previous
    // value, or the right previous course when only that makes it right.
    int givenCourse = 0;
    int rightCourse = 0; // right from that course
    int answer = 0;
    bool right = false;
    // The step rounds a fraction, so one degree either way is accepted.
    bool withinOneDegree = false;
    // The step is right only from the student's wrong answer to the step before.
    bool followsSlip = false;
    // What the window gave for the step, as the history keeps it.
    std::string factorText;
};

struct ChainResult {
    ChainDirection direction = ChainDirection::ChartToCompass;
    std::vector<ChainStepResult> steps;

    int RightSteps() const;
    bool AllRight() const;
};

// Marks the four answers, in the order CoursesToFind gives.
ChainResult MarkChain(const Chain& chain, const std::vector<int>& answers);

// The chain window's counts: the chains checked and those with every step
// right, the steps marked and those right.
struct ChainCounts {
    int chains = 0;
    int chainsRight = 0;
    int steps = 0;
    int stepsRight = 0;

    void Count(const ChainResult& result);
};
