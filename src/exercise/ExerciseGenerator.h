// Random exercises of the four families. Each generator reads FExerciseType
// and overwrites the rest of the state.
#pragma once

#include "exercise/ExerciseState.h"

void GenerateCurrentExercise(ExerciseState& exercise);
void GenerateLeewayExercise(ExerciseState& exercise);
void GenerateVariationExercise(ExerciseState& exercise);
void GenerateDeviationExercise(ExerciseState& exercise);

// Runs the generator of the family of FExerciseType.
void GenerateExercise(ExerciseState& exercise);

// The side a current or wind sets the ship towards, seen from the course;
// none when it runs straight along or against the course.
enum class SetSide { None, Port, Starboard };
SetSide SideSetTowards(int course, int setBearing);

// The answer rule: whether the given course minus the correction is right.
// The factor angle is FFactorAngle: the current's set, the downwind bearing,
// or the signed variation or deviation (east positive).
bool MinusIsRight(ExerciseType type, int givenCourse, int factorAngle);

// The course one step along the chain: the given course corrected by the
// answer rule of the type, in 0..359.
int CorrectedCourse(ExerciseType type, int givenCourse, int factorAngle, int correction);

// Sets FMinusIsRight and the matching FRightCourse.
void SetRightAnswer(ExerciseState& exercise, bool minusIsRight);
