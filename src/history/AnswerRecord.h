// One answered exercise or chain step, as the history keeps it.
#pragma once

#include "exercise/AnswerMode.h"
#include "exercise/ExerciseType.h"
#include "support/Calendar.h"

#include <string>
#include <vector>

struct ChainResult;
struct ExerciseState;

// The eight exercise types are kinds 0..7; every chain step is kind 8.
constexpr int ChainStepKind = static_cast<int>(ExerciseTypeCount);
constexpr int KindCount = ChainStepKind + 1;

// The plot's lines: the four families, then the chains.
constexpr int PlotLineCount = 5;
constexpr int ChainPlotLine = 4;

// A type's line is its family's: Current first.
constexpr int PlotLineOf(int kind)
{
    return kind == ChainStepKind ? ChainPlotLine
                                 : static_cast<int>(FamilyOf(static_cast<ExerciseType>(kind))) -
                                       static_cast<int>(ExerciseFamily::Current);
}

struct AnswerRecord {
    RecordTime time;
    int kind = 0;
    // The chain step's name ("Sejl.K.rv."); empty for the eight types.
    std::string stepName;
    int givenCourse = 0;
    // The factor as the student saw it: "Strøm(SV)", "dv.ø.", or a chain
    // step's givens.
    std::string factorText;
    // A chain step can round a fraction (the current triangle).
    double correction = 0;
    int rightCourse = 0;
    int answer = 0;
    bool right = false;
    AnswerMode mode = AnswerMode::Buttons;
};

struct Tally {
    int answered = 0;
    int right = 0;
};

// Right answers per plot line on one day.
struct DailyShare {
    CalendarDay day;
    int line = 0;
    Tally tally;
};

// The row an answer to an exercise makes in the history.
AnswerRecord ExerciseAnswer(const ExerciseState& exercise, int answer, bool right, AnswerMode mode,
                            const RecordTime& time);

// The rows a checked chain makes: every step as its own row.
std::vector<AnswerRecord> ChainAnswers(const ChainResult& result, const RecordTime& time);

// The signed turn from one course to another, -180 <= turn < 180: to
// starboard positive, a half turn to port (CourseTurn counts it to
// starboard).
int SignedTurn(int from, int to);
