// The compass figures of the help file, written in it as addresses such as
// "sketch:type=0&course=123&factor=45&right=130&answered=1" and drawn by the
// same code as the main window's sketch.
#pragma once

#include "exercise/ExerciseState.h"

#include <QColor>
#include <QImage>
#include <QUrl>

struct HelpSketch {
    ExerciseState exercise;
    bool answered = false;
};

// The exercise a figure's address describes. The help file is text anyone
// can edit: angles are brought within one turn, so no sum overflows.
HelpSketch ReadSketchAddress(const QUrl& address);

// The figure as the main window's paint box shows it, in the given text colour.
QImage RenderHelpSketch(const HelpSketch& sketch, const QColor& text);
