// The help file in the source tree and its worked examples, for the tests
// that check what the help shows against what the program works out.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The help file's text; empty when it cannot be read.
QString HelpText();

// A whole number as the help writes it, with "−" for minus.
int SignedNumber(QString text);

// One worked example: its data attributes and its text.
using ExampleData = QHash<QString, QString>;

struct WorkedExample {
    ExampleData data;
    QString body;
};

// The examples in the help's tables of the given class ("example",
// "chain-example").
QList<WorkedExample> WorkedExamples(const QString& html, const QString& tableClass);

// The courses a worked example's text marks as its answers, in order.
QList<int> ShownAnswers(const QString& body);

// A row of a deviation table in the help: St.K.dv., the deviation, St.K.mv.
struct HelpTableRow {
    int compassCourse;
    int deviation;
    int magneticCourse;
};

// The rows of the help's deviation table of the given class.
QList<HelpTableRow> HelpTableRows(const QString& html, const QString& tableClass);
