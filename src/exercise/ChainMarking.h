// Marking a worked chain as an examiner does: each step is judged from the
// student's own previous value, so one slip counts once.
#pragma once

#include "exercise/Chain.h"

#include <QList>
#include <QString>

// One checked step, as the progress history records it.
struct ChainStepResult {
    QString stepName;    // the course found, e.g. "Sejl.K.rv."
    int givenCourse = 0; // what the step was worked from: the given or the student's value
    int rightCourse = 0; // right from that course
    int answer = 0;
    bool right = false;
    // The step rounds a fraction, so one degree either way is accepted.
    bool withinOneDegree = false;
    // The step was worked from the student's wrong answer to the step before.
    bool followsSlip = false;
    // What the window gave for the step, as the history keeps it.
    QString factorText;
};

struct ChainResult {
    ChainDirection direction = ChainDirection::ChartToCompass;
    QList<ChainStepResult> steps;

    int RightSteps() const;
    bool AllRight() const;
};

// The smallest turn between two courses, 0..180.
int CourseDifference(int a, int b);

// Marks the four answers, in the order CoursesToFind gives.
ChainResult MarkChain(const Chain& chain, const QList<int>& answers);
