// A worked explanation of an answered exercise: the rule that applies and
// the arithmetic, in at most three short Danish lines.
#pragma once

#include "exercise/ExerciseState.h"

#include <QStringList>

QStringList ExplanationFor(const ExerciseState& exercise);
