// What the history calls each kind of answer: the exercise-type dialog's
// caption for the eight types, and the chains.
#pragma once

#include "history/AnswerRecord.h"

#include <string>

// Empty for a kind that is neither.
std::string KindName(int kind);

// The plot's legend: the four families and the chains.
std::string PlotLineName(int line);

// How the answer was given, as the export writes it.
std::string ModeName(AnswerMode mode);
