// The names of the kinds, plot lines and answer modes as the history and
// the plot show them.
#include "progress/KindNames.h"

#include "exercise/ExerciseType.h"

QString KindName(int kind)
{
    if (kind == ChainStepKind)
        return QStringLiteral("Hele kæden");
    return kind >= 0 ? QString::fromUtf8(TypeCaption(static_cast<ExerciseType>(kind))) : QString();
}

QString PlotLineName(int line)
{
    static const char* const Names[PlotLineCount] = {"Strøm", "Afdrift", "Misvisning", "Deviation",
                                                     "Hele kæden"};
    return line >= 0 && line < PlotLineCount ? QString::fromUtf8(Names[line]) : QString();
}

QString ModeName(AnswerMode mode)
{
    switch (mode) {
    case AnswerMode::Buttons:
        return QStringLiteral("knapper");
    case AnswerMode::Typed:
        return QStringLiteral("skrevet");
    case AnswerMode::Chain:
        return QStringLiteral("kæde");
    }
    return {};
}
