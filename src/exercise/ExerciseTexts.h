// The texts that name an exercise on the exercise panel.
#pragma once

#include "exercise/ExerciseState.h"

#include <QString>

struct ExerciseTexts {
    QString task;         // the family
    QString givenName;    // the course that is given
    QString factor;       // the correcting factor, e.g. "Strøm(NØ)" or "mv.ø."
    QString rightName;    // the course asked for
    QString plusCaption;  // given course + correction
    QString minusCaption; // given course - correction
    QString rightValue;   // the caption of the button that holds the right answer
};

ExerciseTexts TextsFor(const ExerciseState& exercise);
