// One answered exercise or chain step, as the history keeps it.
#pragma once

#include <QDateTime>
#include <QString>

// How the answer was given: the buttons, a typed course, or a step of a chain.
enum class RecordMode { Buttons = 0, Typed = 1, Chain = 2 };

// The eight exercise types are kinds 0..7; every chain step is kind 8.
constexpr int ChainStepKind = 8;
constexpr int KindCount = 9;

// The plot's lines: the four families, then the chains.
constexpr int PlotLineCount = 5;
constexpr int ChainPlotLine = 4;

constexpr int PlotLineOf(int kind)
{
    return kind == ChainStepKind ? ChainPlotLine : kind / 2;
}

struct AnswerRecord {
    QDateTime time;
    int kind = 0;
    // The chain step's name ("Sejl.K.rv."); empty for the eight types.
    QString stepName;
    int givenCourse = 0;
    // The factor as the student saw it: "Strøm(SV)", "dv.ø.", or a chain
    // step's givens.
    QString factorText;
    // A chain step can round a fraction (the current triangle).
    double correction = 0;
    int rightCourse = 0;
    int answer = 0;
    bool right = false;
    RecordMode mode = RecordMode::Buttons;
};

struct Tally {
    int answered = 0;
    int right = 0;
};

// Right answers per plot line on one day.
struct DailyShare {
    QDate day;
    int line = 0;
    Tally tally;
};
