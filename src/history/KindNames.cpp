// The names of the kinds, plot lines and answer modes as the history and
// the plot show them.
#include "history/KindNames.h"

#include "exercise/ExerciseType.h"

std::string KindName(int kind)
{
    if (kind == ChainStepKind)
        return "Hele kæden";
    return kind >= 0 ? TypeCaption(static_cast<ExerciseType>(kind)) : std::string();
}

std::string PlotLineName(int line)
{
    static const char* const Names[PlotLineCount] = {"Strøm", "Afdrift", "Misvisning", "Deviation",
                                                     "Hele kæden"};
    return line >= 0 && line < PlotLineCount ? Names[line] : std::string();
}

std::string ModeName(AnswerMode mode)
{
    switch (mode) {
    case AnswerMode::Buttons:
        return "knapper";
    case AnswerMode::Typed:
        return "skrevet";
    case AnswerMode::Chain:
        return "kæde";
    }
    return {};
}
