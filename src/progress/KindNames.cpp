// The names of the kinds, plot lines and answer modes as the history and
// the plot show them.
#include "progress/KindNames.h"

QString KindName(int kind)
{
    static const char* const Names[KindCount] = {
        "Beh.K.rv til Sejl.K.rv.", "Sejl.K.rv til Beh.K.rv.", "Sejl.K.rv. til St.K.rv.",
        "St.K.rv. til Sejl.K.rv.", "St.K.rv. til St.K.mv.",   "St.K.mv. til St.K.rv.",
        "St.K.mv. til St.K.dv.",   "St.K.dv. til St.K.mv.",   "Hele kæden",
    };
    return kind >= 0 && kind < KindCount ? QString::fromUtf8(Names[kind]) : QString();
}

QString PlotLineName(int line)
{
    static const char* const Names[PlotLineCount] = {"Strøm", "Afdrift", "Misvisning", "Deviation",
                                                     "Hele kæden"};
    return line >= 0 && line < PlotLineCount ? QString::fromUtf8(Names[line]) : QString();
}

QString ModeName(RecordMode mode)
{
    switch (mode) {
    case RecordMode::Buttons:
        return QStringLiteral("knapper");
    case RecordMode::Typed:
        return QStringLiteral("skrevet");
    case RecordMode::Chain:
        return QStringLiteral("kæde");
    }
    return {};
}
