// The compass figures of the help file, written in it as addresses such as
// "sketch:type=0&course=123&factor=45&right=130&answered=1": the exercise an
// address describes, drawn by the same code as the main window's sketch.
#pragma once

#include "exercise/ExerciseState.h"
#include "sketch/Canvas.h"

#include <string>

struct HelpSketch {
    ExerciseState exercise;
    bool answered = false;
};

// The exercise a figure's address describes, from the text after "sketch:"
// ("type=0&course=123&..."). The help file is text anyone can edit: a
// number that cannot be read is 0, and angles are brought within one turn,
// so no sum overflows.
HelpSketch SketchFromAddress(const std::string& query);

// The figure as the main window's sketch panel shows it, answer included
// when the address says answered=1.
void DrawHelpSketch(TCanvas& canvas, const HelpSketch& sketch);
