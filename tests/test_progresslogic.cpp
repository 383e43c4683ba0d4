// The pure pieces of the progress features: Leitner boxes and draw weights,
// the 7-point scale equivalents, the calendar of the history's days, the
// progress window's figures over answers in memory and the CSV export.
#include "history/AnswerRecord.h"
#include "history/HistoryCsv.h"
#include "history/TotalsOf.h"
#include "support/Calendar.h"
#include "support/Leitner.h"
#include "support/SevenPointScale.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <clocale>
#include <vector>

namespace
{

// The product is worked out as an int and then widened. 86'400'000 fits; the same product for 25
// days would already pass the largest int.
constexpr qint64 DayMsecs = 24 * 3600 * 1000;

// Answers written short: "3+" is a right answer to type 3, "8-" a wrong
// chain step, and "5+@2:23" one on day 2 at 23 o'clock UTC; every moment
// has the given offset from UTC.
std::vector<AnswerRecord> Answers(const QString& text, int utcOffsetSeconds = 0)
{
    std::vector<AnswerRecord> records;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The sign that marks right or wrong is the one followed by "@" or the end of the word, so
        // the minus of a negative kind is passed over: in "-1+" the mark is at index 2, and "-1"
        // is left as the kind.
        const qsizetype mark = word.indexOf(QRegularExpression(QStringLiteral("[+-](@|$)")));
        // Skips the sign and the "@". For "3+" nothing is left, but splitting an empty string
        // still gives one empty entry, so moment[0] exists and reads as day 0.
        const QStringList moment = word.mid(mark + 2).split(u':');
        AnswerRecord record;
        record.kind = word.left(mark).toInt();
        record.right = word[mark] == u'+';
        // A missing hour comes back from value(1) as an empty string and counts as 0. "5+@2:23"
        // gives 2 * 86'400'000 + 23 * 3'600'000 = 255'600'000. The offset is stored beside the
        // moment and does not shift it.
        record.time = {moment[0].toLongLong() * DayMsecs + moment.value(1).toLongLong() * 3600'000,
                       utcOffsetSeconds};
        records.push_back(record);
    }
    return records;
}

} // namespace

// Qt Test runs a slot once for every row of the _data slot with the same name, and QFETCH reads
// the columns by name, so a renamed column must be changed in both. The class has no fields, so no
// row can lean on what an earlier one left behind.
class TestProgressLogic : public QObject
{
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void weightedIndex_data();
    void weightedIndex();
    void weightedPick_data();
    void weightedPick();
    void signedTurn_data();
    void signedTurn();
    void sevenPointScale_data();
    void sevenPointScale();
    void calendarDays_data();
    void calendarDays();
    void localClock_data();
    void localClock();
    void totals_data();
    void totals();
    void lastMarks_data();
    void lastMarks();
    void dailyShares_data();
    void dailyShares();
    void csvForFixture();
    void csvTimeAndCorrection_data();
    void csvTimeAndCorrection();
};

// The weight column belongs to the box before the answer, not to the one the answer leads to: "box
// 3 wrong" expects box 1 next but weight 4. Weights halve from box to box, 16, 8, 4, 2, 1, so a
// type in box 1 is drawn sixteen times as readily as one in box 5.
void TestProgressLogic::boxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("weight");

    QTest::addRow("box 1 right") << 1 << true << 2 << 16;
    QTest::addRow("box 2 right") << 2 << true << 3 << 8;
    QTest::addRow("box 3 wrong") << 3 << false << 1 << 4;
    QTest::addRow("box 4 right") << 4 << true << 5 << 2;
    QTest::addRow("box 5 right stays") << 5 << true << 5 << 1;
    QTest::addRow("box 5 wrong") << 5 << false << 1 << 1;
    QTest::addRow("box 1 wrong stays") << 1 << false << 1 << 16;
}

void TestProgressLogic::boxes()
{
    QFETCH(int, box);
    QFETCH(bool, right);
    QFETCH(int, next);
    QFETCH(int, weight);
    QCOMPARE(NextBox(box, right), next);
    QCOMPARE(BoxWeight(box), weight);

    // The same through the per-type boxes, whose state a history replays.
    LeitnerBoxes boxes;
    // SetBox places type 6 straight in the row's box, so that a single Answer is the step under
    // test.
    boxes.SetBox(6, box);
    boxes.Answer(6, right);
    QCOMPARE(boxes.Box(6), next);
    // Type 5 has had no answer and must still be in the first box; an answer to one type may not
    // move its neighbour.
    QCOMPARE(boxes.Box(5), FirstBox);
    // So many right answers in a row from the start lead to the box one higher: 0 rights give box
    // 1, 4 rights give box 5.
    QCOMPARE(BoxAfterRights(box - 1), box);
}

// Each entry owns as many consecutive draws as its weight, counted from 0. For {2, 8, 4} the first
// has draws 0-1, the second 2-9 and the third 10-13, and the rows sit on the edges of these
// stretches, where an off-by-one would show.
void TestProgressLogic::weightedIndex_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("index");

    const QList<int> failedAndLearnt{16, 1};
    QTest::addRow("first draw") << failedAndLearnt << 0 << 0;
    QTest::addRow("last draw of the heavy entry") << failedAndLearnt << 15 << 0;
    QTest::addRow("only draw of the light entry") << failedAndLearnt << 16 << 1;
    const QList<int> three{2, 8, 4};
    QTest::addRow("second of three") << three << 2 << 1;
    QTest::addRow("end of second") << three << 9 << 1;
    QTest::addRow("third of three") << three << 10 << 2;
    QTest::addRow("last draw") << three << 13 << 2;
    QTest::addRow("single entry") << QList<int>{4} << 3 << 0;
}

void TestProgressLogic::weightedIndex()
{
    QFETCH(QList<int>, weights);
    QFETCH(int, draw);
    QFETCH(int, index);
    // The rows keep to draws from 0 up to the sum of the weights less one, which is the range a
    // caller has to draw from.
    QCOMPARE(WeightedIndex(weights, draw), index);
}

// Draws run along the list of types in the order given, not by type number. In the group order the
// weights are 1, 16, 1, 1, 1, 1, 16, 1, together 38: draw 0 is type 0, draws 1-16 are type 2, 17
// is type 4, 21-36 are type 5 and 37 is type 7.
void TestProgressLogic::weightedPick_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("type");

    // Types 2 and 5 failed (box 1, weight 16), the rest learnt (box 5, weight 1).
    const QList<int> groupOrder{0, 2, 4, 6, 1, 3, 5, 7};
    QTest::addRow("first of the group order") << groupOrder << 0 << 38 << 0;
    QTest::addRow("first draw of a failed type") << groupOrder << 1 << 38 << 2;
    QTest::addRow("last draw of a failed type") << groupOrder << 16 << 38 << 2;
    QTest::addRow("learnt type after a failed one") << groupOrder << 17 << 38 << 4;
    QTest::addRow("last draw") << groupOrder << 37 << 38 << 7;
    // The total covers the listed types alone: 1 for type 3 and 16 for type 5 make 17, and draw 1
    // is the first that belongs to type 5.
    QTest::addRow("unticked failed type left out") << QList<int>{3, 5} << 1 << 17 << 5;
    QTest::addRow("one ticked type") << QList<int>{6} << 0 << 1 << 6;
}

void TestProgressLogic::weightedPick()
{
    QFETCH(QList<int>, types);
    QFETCH(int, draw);
    QFETCH(int, total);
    QFETCH(int, type);
    // Indexed by type number, not by place in the list: the two 16s stand at indexes 2 and 5.
    const std::array<int, ExerciseTypeCount> weights{1, 1, 16, 1, 1, 16, 1, 1};
    // Stays -1 if WeightedPick never asks for a draw, which then fails the comparison with the
    // total.
    int asked = -1;
    // WeightedPick gets its random number from the caller's function. Handing it a fixed draw
    // makes the pick repeatable, and noting the range shows that it asked for a number below the
    // sum of the weights.
    const int picked = WeightedPick(types, weights, [&](int range) {
        asked = range;
        return draw;
    });
    QCOMPARE(asked, total);
    QCOMPARE(picked, type);
}

// Turns to starboard are positive, and the result lies from -180 up to 179. Over north the plain
// difference is brought back into that range: from 355 to 3 is -352, plus 360 gives 8.
void TestProgressLogic::signedTurn_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("turn");

    QTest::addRow("none") << 45 << 45 << 0;
    QTest::addRow("to starboard") << 45 << 52 << 7;
    QTest::addRow("to port") << 52 << 45 << -7;
    QTest::addRow("over north to starboard") << 355 << 3 << 8;
    QTest::addRow("over north to port") << 3 << 355 << -8;
    // Half a circle is equally far both ways; the rule is that it counts as a turn to port, so
    // +180 does not occur.
    QTest::addRow("about") << 90 << 270 << -180;
    QTest::addRow("short of about") << 90 << 269 << 179;
}

void TestProgressLogic::signedTurn()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, turn);
    QCOMPARE(SignedTurn(from, to), turn);
}

// Grades are compared as text, since a leading zero is part of the grade. Several old grades share
// a new one: 03 and 5 become 00, 8 and 9 become 7, 11 and 13 become 12.
void TestProgressLogic::sevenPointScale_data()
{
    QTest::addColumn<QString>("thirteen");
    QTest::addColumn<QString>("seven");

    QTest::addRow("00") << "00"
                        << "-3";
    QTest::addRow("03") << "03"
                        << "00";
    QTest::addRow("5") << "5"
                       << "00";
    QTest::addRow("6") << "6"
                       << "02";
    QTest::addRow("7") << "7"
                       << "4";
    QTest::addRow("8") << "8"
                       << "7";
    QTest::addRow("9") << "9"
                       << "7";
    QTest::addRow("10") << "10"
                        << "10";
    QTest::addRow("11") << "11"
                        << "12";
    QTest::addRow("13") << "13"
                        << "12";
    QTest::addRow("no grade") << ""
                              << "";
    // Text that is not a grade of the old scale gives an empty string instead of the nearest
    // match.
    QTest::addRow("3 without its zero") << "3"
                                        << "";
}

void TestProgressLogic::sevenPointScale()
{
    QFETCH(QString, thirteen);
    QFETCH(QString, seven);
    QCOMPARE(QString::fromStdString(SevenPointGrade(thirteen.toStdString())), seven);
}

// Days are counted from 1 January 1970 as day 0, with negative numbers before it. The leap day of
// 2024 is 54 * 365 days, 13 leap days and the 59 days since new year: 19710 + 13 + 59 = 19782. The
// century rows hold the Gregorian rule: 2000 and 1600 have a 29 February, 1900 has none.
void TestProgressLogic::calendarDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("number");

    QTest::addRow("the first day") << 1970 << 1 << 1 << 0;
    QTest::addRow("the day before") << 1969 << 12 << 31 << -1;
    QTest::addRow("a leap day") << 2024 << 2 << 29 << 19782;
    QTest::addRow("after a leap century's February") << 2000 << 3 << 1 << 11017;
    QTest::addRow("after a common century's February") << 1900 << 3 << 1 << -25508;
    QTest::addRow("a leap day four centuries back") << 1600 << 2 << 29 << -135081;
    QTest::addRow("new year's eve") << 2026 << 12 << 31 << 20818;
}

void TestProgressLogic::calendarDays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, number);
    QCOMPARE(DayOf({year, month, day}).number, number);
    // The way back from number to date is tested on the same rows. The outer parentheses keep the
    // commas inside the braces from being read by the QCOMPARE macro as further arguments.
    QCOMPARE(DateOf({number}), (CivilDate{year, month, day}));
}

// The offset is added before the moment is split into day and clock. For the western row UTC is
// 04:59 on day 20802, and five hours less gives 23:59 on day 20801.
void TestProgressLogic::localClock_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    QTest::addRow("UTC") << qint64(1'796'112'307'000) << 0 << 20788 << 8 << 5 << 7;
    QTest::addRow("an hour east") << qint64(1'796'112'307'000) << 3600 << 20788 << 9 << 5 << 7;
    QTest::addRow("west, the evening before")
        << qint64(1'797'310'740'000) << -5 * 3600 << 20801 << 23 << 59 << 0;
    // One millisecond before 1970 belongs to the last second of day -1. Division that cuts towards
    // zero would put it at midnight of day 0.
    QTest::addRow("before 1970, rounded down") << qint64(-1) << 0 << -1 << 23 << 59 << 59;
    QTest::addRow("east, into 1970") << qint64(-3'600'000) << 7200 << 0 << 1 << 0 << 0;
}

void TestProgressLogic::localClock()
{
    QFETCH(qint64, msecs);
    QFETCH(int, offset);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    const LocalClock clock = LocalClockOf({msecs, offset});
    QCOMPARE(clock.day.number, day);
    QCOMPARE(clock.hour, hour);
    QCOMPARE(clock.minute, minute);
    QCOMPARE(clock.second, second);
}

// Expected totals are in order of kind, whatever order the answers came in: "8+ 8+ 8- 1+" gives
// kind 1 before kind 8.
void TestProgressLogic::totals_data()
{
    QTest::addColumn<QString>("answers");
    // "kind answered/right" for every kind with answers.
    QTest::addColumn<QString>("totals");

    QTest::addRow("none") << ""
                          << "";
    QTest::addRow("right and wrong of one type") << "3+ 3- 3+"
                                                 << "3 3/2";
    QTest::addRow("first and last type apart") << "0- 7+ 0-"
                                               << "0 2/0 7 1/1";
    QTest::addRow("chain steps as their own kind") << "8+ 8+ 8- 1+"
                                                   << "1 1/1 8 3/2";
    // Kinds -1, 9 and 100 have no place in an array of KindCount entries, so they must be dropped
    // before they are used as an index.
    QTest::addRow("unknown kinds count nowhere") << "-1+ 9+ 2+ 100-"
                                                 << "2 1/1";
}

void TestProgressLogic::totals()
{
    QFETCH(QString, answers);
    QFETCH(QString, totals);
    const std::vector<AnswerRecord> records = Answers(answers);
    QStringList counted;
    const std::array<Tally, KindCount> tallies = TotalsOf(records);
    for (int kind = 0; kind < KindCount; ++kind) {
        if (tallies[kind].answered > 0)
            counted << QStringLiteral("%1 %2/%3")
                           .arg(kind)
                           .arg(tallies[kind].answered)
                           .arg(tallies[kind].right);
    }
    QCOMPARE(counted.join(u' '), totals);
}

// The count picks the newest marks, but they are handed back oldest first: of "6- 6+ 6+ 6-" with a
// count of 3 the first answer goes and "++-" remains. Fewer answers than the count give a shorter
// list, without padding.
void TestProgressLogic::lastMarks_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    // Oldest first: "+" right, "-" wrong.
    QTest::addColumn<QString>("marks");

    QTest::addRow("oldest first") << "4+ 4- 4-" << 4 << 20 << "+--";
    QTest::addRow("only the kind's own") << "4+ 5- 4- 8+" << 4 << 20 << "+-";
    QTest::addRow("the newest when there are more") << "6- 6+ 6+ 6-" << 6 << 3 << "++-";
    QTest::addRow("chain steps") << "8- 0+ 8+" << ChainStepKind << 20 << "-+";
    QTest::addRow("none of the kind") << "1+ 2-" << 3 << 20 << "";
    QTest::addRow("no answers") << "" << 0 << 20 << "";
}

void TestProgressLogic::lastMarks()
{
    QFETCH(QString, answers);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, marks);
    QString shown;
    // The vector from Answers is a temporary that need not outlive the start of the loop, so
    // LastMarksOf has to return marks of its own and not a view into the records.
    for (const bool right : LastMarksOf(Answers(answers), kind, count))
        shown += right ? u'+' : u'-';
    QCOMPARE(shown, marks);
}

void TestProgressLogic::dailyShares_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("firstDay");
    // "day line answered/right" in day order, then line order.
    QTest::addColumn<QString>("shares");

    QTest::addRow("a family's two types on one line") << "0+@5 1-@5 1+@5" << 0 << 0 << "5 0 3/2";
    QTest::addRow("each family and the chains on their own line")
        << "2+@5 4-@5 7+@5 8+@5" << 0 << 0 << "5 1 1/1 5 2 1/0 5 3 1/1 5 4 1/1";
    QTest::addRow("in day order") << "3+@7 3-@6" << 0 << 0 << "6 1 1/0 7 1 1/1";
    // The first day itself is included: with 5 as the first day, the answer on day 4 goes and the
    // one on day 5 stays.
    QTest::addRow("days before the first left out")
        << "3+@4 3-@5 3+@6" << 0 << 5 << "5 1 1/0 6 1 1/1";
    // An answer counts on the day it had where it was given: 23:00 UTC on day 5 is midnight of day
    // 6 an hour to the east. In the western row 02:00 less five hours is 21:00 on day 4.
    QTest::addRow("a late answer east of UTC on the next day")
        << "0+@5:23" << 3600 << 0 << "6 0 1/1";
    QTest::addRow("an early answer west of UTC on the day before")
        << "0-@5:2" << -5 * 3600 << 0 << "4 0 1/0";
    QTest::addRow("unknown kinds left out") << "-1+@5 9+@5" << 0 << 0 << "";
}

void TestProgressLogic::dailyShares()
{
    QFETCH(QString, answers);
    QFETCH(int, offset);
    QFETCH(int, firstDay);
    QFETCH(QString, shares);
    QStringList found;
    for (const DailyShare& share : DailySharesOf(Answers(answers, offset), {firstDay}))
        found << QStringLiteral("%1 %2 %3/%4")
                     .arg(share.day.number)
                     .arg(share.line)
                     .arg(share.tally.answered)
                     .arg(share.tally.right);
    QCOMPARE(found.join(u' '), shares);
}

void TestProgressLogic::csvForFixture()
{
    // Local times: 09:05:07 an hour east of UTC; 23:59 five hours west,
    // when it is the next day in UTC.
    AnswerRecord button;
    button.time = {1'796'112'307'000, 3600};
    button.kind = 0;
    button.givenCourse = 123;
    button.factorText = "NØ";
    button.correction = 7;
    button.rightCourse = 130;
    button.answer = 130;
    button.right = true;
    // Copies keep what is not set again: typed still has the given course 123, and step has the
    // time, courses and right mark of button. A change to button therefore changes the other
    // expected rows too.
    AnswerRecord typed = button;
    typed.time = {1'797'310'740'000, -5 * 3600};
    typed.kind = 7;
    typed.factorText = "v.";
    typed.correction = 3;
    typed.rightCourse = 120;
    typed.answer = 5;
    typed.right = false;
    typed.mode = AnswerMode::Typed;
    AnswerRecord step = button;
    step.kind = ChainStepKind;
    step.stepName = "Sejl.K.rv.";
    // Holds both the separator and quotes, so the field has to be written in quotes with each
    // inner quote doubled.
    step.factorText = "180°; 2,0 kn \"strøm\"";
    step.correction = -19.47;
    step.mode = AnswerMode::Chain;

    // Starts with the UTF-8 byte order mark. The literals are broken after \xA5 and \xA6 because a
    // hex escape takes in every hex digit that follows, and the "d" and "e" of "de" are such
    // digits.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Tidspunkt;Opgavetype;Trin;Givet kurs;Faktor;Rettelse;Rigtig kurs;Svar;Rigtigt;M\xC3\xA5"
        "de\r\n"
        "2026-12-01 09:05:07;Beh.K.rv til Sejl.K.rv.;;123;N\xC3\x98;7;130;130;ja;knapper\r\n"
        "2026-12-14 23:59:00;St.K.dv. til St.K.mv.;;123;v.;3;120;5;nej;skrevet\r\n"
        "2026-12-01 09:05:07;Hele k\xC3\xA6"
        "den;Sejl.K.rv.;123;\"180\xC2\xB0; 2,0 kn "
        "\"\"str\xC3\xB8m\"\"\";-19,47;130;130;ja;k\xC3\xA6"
        "de\r\n";
    // Rows come in the order the records are given, not by time: the step of 1 December stands
    // after the answer of 14 December.
    QCOMPARE(QByteArray::fromStdString(HistoryCsv({button, typed, step})), expected);
    // An empty history still gives the byte order mark and the heading row.
    QCOMPARE(QByteArray::fromStdString(HistoryCsv({})),
             QByteArray("\xEF\xBB\xBF"
                        "Tidspunkt;Opgavetype;Trin;Givet kurs;Faktor;Rettelse;"
                        "Rigtig kurs;Svar;Rigtigt;M\xC3\xA5"
                        "de\r\n"));
}

// Corrections are written with at most 15 significant digits and a decimal comma. 0.1 + 0.2 is
// stored as slightly more than 0.3, and rounding to 15 digits takes the excess away. Very small
// and very large values go over to exponents.
void TestProgressLogic::csvTimeAndCorrection_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<double>("correction");
    QTest::addColumn<bool>("danishCLocale");
    QTest::addColumn<QByteArray>("fields");

    QTest::addRow("whole") << qint64(0) << 12.0 << false << QByteArray("1970-01-01 00:00:00;12");
    QTest::addRow("negative zero")
        << qint64(0) << -0.0 << false << QByteArray("1970-01-01 00:00:00;-0");
    QTest::addRow("fifteen digits")
        << qint64(0) << 1.0 / 3 << false << QByteArray("1970-01-01 00:00:00;0,333333333333333");
    QTest::addRow("sum rounded in 15 digits")
        << qint64(0) << 0.1 + 0.2 << false << QByteArray("1970-01-01 00:00:00;0,3");
    QTest::addRow("small") << qint64(0) << 0.00001 << false
                           << QByteArray("1970-01-01 00:00:00;1e-05");
    QTest::addRow("large") << qint64(0) << -2.5e20 << false
                           << QByteArray("1970-01-01 00:00:00;-2,5e+20");
    // The first number is midnight on 4 March 999; 3'723'000 ms adds 1 hour, 2 minutes and 3
    // seconds. The year is padded to four digits.
    QTest::addRow("three-digit year") << qint64(-30'636'403'200'000 + 3'723'000) << 1.5 << false
                                      << QByteArray("0999-03-04 01:02:03;1,5");
    // With a Danish C locale the C library itself writes a decimal comma; the field must come out
    // the same as under the "C" locale.
    QTest::addRow("danish c locale")
        << qint64(0) << -19.47 << true << QByteArray("1970-01-01 00:00:00;-19,47");
}

void TestProgressLogic::csvTimeAndCorrection()
{
    QFETCH(qint64, milliseconds);
    QFETCH(double, correction);
    QFETCH(bool, danishCLocale);
    QFETCH(QByteArray, fields);

    // The calls that test for the locale also switch to it, and the second name is tried when the
    // first is not installed. Rows without the flag stop at the first condition and leave the
    // locale alone.
    if (danishCLocale && !std::setlocale(LC_NUMERIC, "da_DK.UTF-8") &&
        !std::setlocale(LC_NUMERIC, "da_DK"))
        QSKIP("No Danish C locale installed");
    // The locale belongs to the whole process. The guard puts it back even when a QCOMPARE leaves
    // the function early; otherwise later rows would run under the Danish one.
    const auto restoreC = qScopeGuard([] { std::setlocale(LC_NUMERIC, "C"); });

    AnswerRecord record;
    record.time = {milliseconds, 0};
    record.correction = correction;
    const QList<QByteArray> rows = QByteArray::fromStdString(HistoryCsv({record})).split('\n');
    // Heading, one record, and the empty piece after the last line break.
    QCOMPARE(rows.size(), 3);
    const QList<QByteArray> columns = rows[1].split(';');
    // Columns 0 and 5 are Tidspunkt and Rettelse, the two fields the rows vary.
    QCOMPARE(columns[0] + ';' + columns[5], fields);
}

QTEST_GUILESS_MAIN(TestProgressLogic)
#include "test_progresslogic.moc"
