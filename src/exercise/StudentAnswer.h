// What the student answered, how, and whether it is right: the one rule that
// judges the buttons and a typed course alike.
#pragma once

#include "exercise/AnswerMode.h"
#include "exercise/ExerciseState.h"

#include <string>

struct StudentAnswer {
    int course = 0;
    AnswerMode mode = AnswerMode::Buttons;
    bool right = false;
};

// The courses on the two answer buttons: the given course plus or minus the correction.
int PlusCourse(const ExerciseState& exercise);
int MinusCourse(const ExerciseState& exercise);

// An answer is right when it is the right course of the exercise on show.
StudentAnswer JudgeAnswer(const ExerciseState& exercise, int course, AnswerMode mode);

// The course behind the minus or the plus button, judged.
StudentAnswer ButtonAnswer(const ExerciseState& exercise, bool minus);

// The first line of the explanation: "Du svarede 255°."
std::string AnsweredLine(const StudentAnswer& answer);
