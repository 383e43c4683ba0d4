// Reaches the main window's private state, so tests can pose a known
// exercise and read the counters.
#pragma once

#include "forms/TStevnaroForm.h"

#include <QLabel>
#include <QPushButton>

class StevnaroFormProbe
{
public:
    static ExerciseState& Exercise(TStevnaroForm& form) { return form.FExercise; }
    static int Asked(const TStevnaroForm& form) { return form.FSession.Asked(); }
    static int Answered(const TStevnaroForm& form) { return form.FSession.Answered(); }
    static int Correct(const TStevnaroForm& form) { return form.FSession.Correct(); }

    // Puts the exercise on show as a new exercise would, without drawing a type.
    static void Pose(TStevnaroForm& form, const ExerciseState& exercise)
    {
        form.PoseExercise(exercise);
    }
};
