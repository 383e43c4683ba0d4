// A worked explanation of an answered exercise: the rule that applies and
// the arithmetic, in at most three short Danish lines.
#pragma once

#include "exercise/ExerciseState.h"

#include <string>
#include <vector>

std::vector<std::string> ExplanationFor(const ExerciseState& exercise);
