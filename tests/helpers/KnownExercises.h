// Exercises with known answers that several window tests pose.
#pragma once

#include "exercise/ExerciseState.h"

// Current NØ on course 123, correction 7, chart towards compass: plus (130)
// is right.
inline ExerciseState PlusIsRight(ExerciseType type = 0)
{
    ExerciseState exercise;
    exercise.FExerciseType = type;
    exercise.FGivenCourse = 123;
    exercise.FFactorAngle = 45;
    exercise.FFactorText = "NØ";
    exercise.FCorrection = 7;
    exercise.FMinusIsRight = false;
    exercise.FRightCourse = 130;
    return exercise;
}
