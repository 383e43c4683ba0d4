// The Danish texts of a chain: its givens, the marks of a checked chain and
// the worked chain step by step, with courses written as the exam does.
#pragma once

#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"
#include "exercise/Mistakes.h"

#include <string>
#include <vector>

std::string KnotsText(int tenths);
// A course with its name: "Beh.K.rv. 090°".
std::string NamedCourseText(ChainCourse course, int value);
// A deviation or variation with its sign: "+2°", "−3°", "0°".
std::string SignedDegreesText(int degrees);
std::string DirectionText(ChainDirection direction);

// The givens, one line each, such as "Beh.K.rv. 090°".
std::vector<std::string> GivenTexts(const Chain& chain);

// The givens a step is worked with, in one line: "Vinden kommer fra NV,
// afdrift 5°".
std::string StepGivenText(const Chain& chain, ChainStep step);

// The mark of a checked step: "Rigtigt", "Rigtigt regnet videre fra dit
// svar" or "Forkert, rigtigt er 093°".
std::string MarkText(const ChainStepResult& step);
std::string MarkText(const StepMark& step);

// The answers marked as MarkChain does, each step with the givens it was
// worked with, as the history keeps them.
ChainResult CheckChain(const Chain& chain, const std::vector<int>& answers);

// The counts of the chain window: "Kæder: 2 rigtige af 3", "Trin: 9 af 12".
std::string ChainCountsText(int right, int chains);
std::string StepCountsText(int right, int steps);

// The right chain from the given course, every step with its numbers.
std::vector<std::string> WorkedChain(const Chain& chain);
