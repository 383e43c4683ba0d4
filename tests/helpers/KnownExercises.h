// Exercises with known answers that several window and sketch tests pose.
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

// What a sketch is drawn from: the type, the given course, the factor's
// bearing and the right course.
inline ExerciseState SketchedExercise(ExerciseType type, int course, int factor,
                                      int rightCourse = 0)
{
    ExerciseState exercise;
    exercise.FExerciseType = type;
    exercise.FGivenCourse = course;
    exercise.FFactorAngle = factor;
    exercise.FRightCourse = rightCourse;
    return exercise;
}
