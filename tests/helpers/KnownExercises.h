// Exercises with known answers that several window and sketch tests pose.
#pragma once

#include "exercise/Chain.h"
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

// Current towards 180° at 2.0 knots, 6.0 knots through the water, wind from
// NØ with 5° leeway, variation 4° west; no deviation until a test gives the
// chain a table.
inline Chain KnownChain(ChainDirection direction, int givenCourse)
{
    Chain chain;
    chain.direction = direction;
    chain.givenCourse = givenCourse;
    chain.currentSet = 180;
    chain.currentRateTenths = 20;
    chain.speedTenths = 60;
    chain.windPoint = "NØ";
    chain.leeway = 5;
    chain.variation = -4;
    return chain;
}
