// The texts that name an exercise on the exercise panel.
#pragma once

#include "exercise/ExerciseState.h"

#include <string>

struct ExerciseTexts {
    std::string task;         // the family
    std::string givenName;    // the course that is given
    std::string factor;       // the correcting factor, e.g. "Strøm(NØ)" or "mv.ø."
    std::string rightName;    // the course asked for
    std::string plusCaption;  // given course + correction
    std::string minusCaption; // given course - correction
    std::string rightValue;   // the caption of the button that holds the right answer
};

ExerciseTexts TextsFor(const ExerciseState& exercise);

// The verdict shown after an answer: "Rigtigt !" or "Forkert !".
std::string VerdictText(bool right);
