// What the history calls each kind of answer: the exercise-type dialog's
// caption for the eight types, and the chains.
#pragma once

#include "progress/AnswerRecord.h"

#include <QString>

QString KindName(int kind);

// The plot's legend: the four families and the chains.
QString PlotLineName(int line);

// How the answer was given, as the export writes it.
QString ModeName(AnswerMode mode);
