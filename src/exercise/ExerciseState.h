// The exercise on show, as the generators leave it.
#pragma once

#include "exercise/ExerciseType.h"

#include <string>

struct ExerciseState {
    ExerciseType FExerciseType = 0;
    int FGivenCourse = 0;
    std::string FFactorText;
    int FFactorAngle = 0;
    int FCorrection = 0;
    int FRightCourse = 0;
    bool FMinusIsRight = false;
};
