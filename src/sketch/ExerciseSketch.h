// The sketch of the exercise on show and its red answer overlay.
#pragma once

#include "exercise/ExerciseState.h"
#include "sketch/Canvas.h"

// The family sketch for the exercise's type; a type outside 0..7 draws nothing.
void DrawSketch(TCanvas& canvas, const ExerciseState& state);
// The right answer in red, drawn from the pen position (the centre, where
// DrawSketch leaves it); the pen ends there again, black and solid.
void DrawAnswer(TCanvas& canvas, const ExerciseState& state);
