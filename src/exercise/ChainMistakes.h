// The mistakes of a checked chain, named step by step.
#pragma once

#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"
#include "exercise/Mistakes.h"

#include <string>
#include <vector>

// The facts of one step worked from a course, with the table read in the
// other column as the column slip.
StepFacts ChainStepFacts(const Chain& chain, ChainStep step, int from);

// "St.K.rv.: Du har …" for every wrong step whose mistake is recognised.
std::vector<std::string> ChainMistakeLines(const Chain& chain, const ChainResult& result);
