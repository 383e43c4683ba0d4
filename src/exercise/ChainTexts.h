// The Danish texts of a chain: its givens, the marks of a checked chain and
// the worked chain step by step, with courses written as the exam does.
#pragma once

#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"

#include <QString>
#include <QStringList>

QString KnotsText(int tenths);
// A course with its name: "Beh.K.rv. 090°".
QString NamedCourseText(ChainCourse course, int value);
// A deviation or variation with its sign: "+2°", "−3°", "0°".
QString SignedDegreesText(int degrees);
QString DirectionText(ChainDirection direction);

// The givens, one line each, such as "Beh.K.rv. 090°".
QStringList GivenTexts(const Chain& chain);

// The givens a step is worked with, in one line: "Vinden kommer fra NV,
// afdrift 5°".
QString StepGivenText(const Chain& chain, ChainStep step);

QString MarkText(const ChainStepResult& step);

// The right chain from the given course, every step with its numbers.
QStringList WorkedChain(const Chain& chain);
