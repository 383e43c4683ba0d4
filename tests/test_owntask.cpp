// Own tasks: every kind of bad input refused with its message, and tasks
// copied from a textbook-style paper worked and marked as worked by hand.
#include "exercise/OwnTask.h"

#include <QStringList>
#include <QTest>

// Feeds text input for a student's own task to CheckOwnTask and follows it through solving and
// marking. Refused input must give exactly the listed problems and no task. Accepted input gives a
// task that SolveOwnTask works out step by step and MarkOwnTask compares with a list of answers.
// Most rows start from one valid chain and change a field or two, so a problem can be traced to
// that change. The last test gives one wrong answer and checks how the steps after it are judged.
Q_DECLARE_METATYPE(OwnTaskInput)

namespace
{
// Each row is a St.K.dv. and its deviation, east positive. Adding the two gives the St.K.mv.
// column used on the way to the compass: 001, 048, 094, 137, 179, 222, 266 and 313.
const char* const ShipTable = "000 +1\n045 +3\n090 +4\n135 +2\n180 -1\n225 -3\n270 -4\n315 -2";

// Beh.K.rv. 060°, the current sets towards 150° with 2,0 knots, 8 knots
// through the water, wind from N with 4° leeway, variation 3° west.
OwnTaskInput TextbookChain()
{
    // Must stay valid in every field, since the refusal rows expect no problems beyond those of
    // their own change. The expected values 46, 42, 45, 42 also rest on it, so changing a figure
    // here means working the chain again.
    OwnTaskInput input;
    input.kind = OwnTaskKind::ChainToCompass;
    input.course = "060";
    input.currentSet = "150";
    input.currentRate = "2,0";
    input.speed = "8";
    input.windFrom = "N";
    input.leeway = "4";
    input.variation = "3 v";
    input.deviation = ShipTable;
    return input;
}

// The heading goes into course, the same field that holds the starting course of a chain. Current
// and wind fields are left at their defaults.
OwnTaskInput BearingInput(OwnTaskKind kind, const char* heading, const char* bearing,
                          const char* variation, const char* table)
{
    OwnTaskInput input;
    input.kind = kind;
    input.course = heading;
    input.bearing = bearing;
    input.variation = variation;
    input.deviation = table;
    return input;
}

QString FieldName(OwnTaskField field)
{
    // Indexed by the enum's value, so the names must stand in the order of OwnTaskField; a field
    // inserted there needs its name at the same place here. A value past the end gives an empty
    // name, not a crash.
    static const QStringList Names{"course", "bearing", "set",       "rate",     "speed",
                                   "wind",   "leeway",  "variation", "deviation"};
    return Names.value(static_cast<int>(field));
}

// Puts field and message into one string, so a single list comparison covers which field is
// blamed, the wording, the number of problems and their order.
QStringList Problems(const OwnTaskCheck& check)
{
    QStringList problems;
    for (const InputProblem& problem : check.problems)
        problems << FieldName(problem.field) + ": " + QString::fromStdString(problem.message);
    return problems;
}

// The expected values are a QList<int> column, so the solver's vector is converted before
// QCOMPARE, which wants the same type on both sides.
QList<int> Values(const std::vector<int>& values)
{
    return QList<int>(values.begin(), values.end());
}
} // namespace

class TestOwnTask : public QObject
{
    Q_OBJECT

private slots:
    void refusesBadInput_data()
    {
        QTest::addColumn<OwnTaskInput>("input");
        QTest::addColumn<QStringList>("problems");

        // Takes a fresh copy of the valid chain for each row, so a change made for one row does
        // not reach the next.
        const auto with = [](auto change) {
            OwnTaskInput input = TextbookChain();
            change(input);
            return input;
        };
        const QString course =
            QStringLiteral("course: Beh.K.rv. skal være et helt tal fra 0 til 359.");
        // This text and the one for wind and leeway carry no field prefix; the row adds the field
        // that was left empty, which is where the problem is expected.
        const QString allCurrent = QStringLiteral("Udfyld strømmens retning, dens fart og farten "
                                                  "gennem vandet, eller lad alle tre felter stå "
                                                  "tomme.");
        const QString rate =
            QStringLiteral("rate: Strømmens fart skal være fra 0,1 til 10,0 knob, fx 1,5.");
        const QString bothWind = QStringLiteral("Udfyld både vindens retning og afdriften, eller "
                                                "lad begge felter stå tomme.");
        const QString variation = QStringLiteral("variation: Misvisningen skrives fx 3 ø, 4 v, +3 "
                                                 "eller −4 og er højst 45°.");

        QTest::addRow("course past 360")
            << with([](auto& in) { in.course = "400"; }) << QStringList{course};
        // A lone space counts as an empty field and gives the same message as a number out of
        // range.
        QTest::addRow("course empty")
            << with([](auto& in) { in.course = " "; }) << QStringList{course};
        QTest::addRow("current without rate")
            << with([](auto& in) { in.currentRate = ""; }) << QStringList{"rate: " + allCurrent};
        QTest::addRow("current rate too high")
            << with([](auto& in) { in.currentRate = "12"; }) << QStringList{rate};
        // 2,55 lies within 0,1 to 10,0; it is refused for its second decimal.
        QTest::addRow("current rate in hundredths")
            << with([](auto& in) { in.currentRate = "2,55"; }) << QStringList{rate};
        // The limit case: the speed equals the rate of 2,0 knots, and equal is already too fast
        // for the current.
        QTest::addRow("current as fast as the ship")
            << with([](auto& in) { in.speed = "2,0"; })
            << QStringList{QStringLiteral("speed: Strømmen skal løbe langsommere, end skibet "
                                          "sejler gennem vandet.")};
        // Only the eight points listed in the message are taken; a point between two of them has
        // to be given in degrees.
        QTest::addRow("wind not a compass point")
            << with([](auto& in) { in.windFrom = "NNØ"; })
            << QStringList{QStringLiteral("wind: Vinden skrives som et kompasstreg (N, NØ, Ø, SØ, "
                                          "S, SV, V, NV) eller i grader fra 0 til 359.")};
        QTest::addRow("wind without leeway")
            << with([](auto& in) { in.leeway = ""; }) << QStringList{"leeway: " + bothWind};
        QTest::addRow("leeway too large")
            << with([](auto& in) { in.leeway = "25"; })
            << QStringList{QStringLiteral("leeway: Afdriften skal være et helt tal fra 1 til 20 "
                                          "grader.")};
        // 226° is the wind that blows along Sejl.K.rv. 046°.
        QTest::addRow("wind along the course")
            << with([](auto& in) { in.windFrom = "226"; })
            << QStringList{QStringLiteral("wind: Vinden blæser langs Sejl.K.rv. 046° og giver "
                                          "ingen afdrift til nogen side; tjek vinden og kursen.")};
        // Variation may not be left out as wind and current may: a task without any must say 0.
        QTest::addRow("variation missing")
            << with([](auto& in) { in.variation = ""; })
            << QStringList{QStringLiteral("variation: Skriv misvisningen, fx 3 ø eller 4 v (0, "
                                          "hvis der ingen er).")};
        QTest::addRow("variation too large")
            << with([](auto& in) { in.variation = "50 ø"; }) << QStringList{variation};
        // +3 and 3 ø are each valid alone; giving both sign and side is refused, even when they
        // agree.
        QTest::addRow("variation with sign and side")
            << with([](auto& in) { in.variation = "+3 ø"; }) << QStringList{variation};
        // A line break alone makes no row, so the message asks for a table instead of complaining
        // about row 1.
        QTest::addRow("table empty")
            << with([](auto& in) { in.deviation = "\n"; })
            << QStringList{QStringLiteral("deviation: Skriv deviationstabellen: mindst to rækker "
                                          "som 045 +3, eller én deviation for alle kurser, fx "
                                          "−2.")};
        // One row with a heading is not taken as a deviation for all courses; that form is the
        // bare number, as −2 in a later row.
        QTest::addRow("table of one row")
            << with([](auto& in) { in.deviation = "045 +3"; })
            << QStringList{QStringLiteral("deviation: Deviationstabellen skal have mindst to "
                                          "rækker; gælder deviationen på alle kurser, så skriv "
                                          "den alene, fx +3.")};
        // Rows are counted from 1 in the messages, so the unreadable second line is Række 2.
        QTest::addRow("row unreadable")
            << with([](auto& in) { in.deviation = "000 +1\n045 x"; })
            << QStringList{QStringLiteral("deviation: Række 2 i deviationstabellen kan ikke "
                                          "læses: skriv St.K.dv. og deviationen, fx 045 +3.")};
        // Semicolons separate rows as line breaks do. 360 is turned into 000 before duplicates are
        // looked for, and the message prints 000°; the different deviations, +1 and +2, do not
        // matter.
        QTest::addRow("row twice, 360 as 000")
            << with([](auto& in) { in.deviation = "000 +1; 090 +2; 360 +2"; })
            << QStringList{QStringLiteral("deviation: St.K.dv. 000° står to gange i "
                                          "deviationstabellen.")};
        QTest::addRow("deviation too large")
            << with([](auto& in) { in.deviation = "000 +1\n045 +25"; })
            << QStringList{QStringLiteral("deviation: Række 2 i deviationstabellen: "
                                          "deviationen må højst være 20° til hver side.")};
        // St.K.dv. 000° (+10) is St.K.mv. 010°, St.K.dv. 010° (−10) St.K.mv. 000°.
        QTest::addRow("magnetic column falls")
            << with([](auto& in) { in.deviation = "000 +10\n010 -10\n180 0"; })
            << QStringList{QStringLiteral("deviation: Deviationstabellen kan ikke læses i "
                                          "kolonnen St.K.mv.: St.K.mv. (St.K.dv. + deviation) "
                                          "skal stige fra række til række.")};
        // The chain reaches St.K.mv. 045°, between rows at St.K.mv. 001° and 179°.
        QTest::addRow("table does not cover the course")
            << with([](auto& in) { in.deviation = "000 +1\n180 -1"; })
            << QStringList{QStringLiteral("deviation: Deviationstabellen dækker ikke St.K.mv. "
                                          "045°: de nærmeste rækker, 001° og 179°, ligger mere "
                                          "end 90° fra hinanden.")};
        // A bad course does not stop the check: both problems come back together, course first.
        QTest::addRow("two fields at once") << with([](auto& in) {
            in.course = "abc";
            in.currentRate = "12";
        }) << QStringList{course, rate};
        QTest::addRow("bearing missing")
            << BearingInput(OwnTaskKind::BearingToChart, "120", "", "4 ø", ShipTable)
            << QStringList{QStringLiteral("bearing: Pejling dv. skal være et helt tal fra 0 til "
                                          "359.")};
        // The heading is looked up directly in the St.K.dv. column, so the message names 000° and
        // 180°, not 001° and 179° as in the chain row. What counts is the gap between the two
        // rows, 180°, and not the 90° from the heading to each.
        QTest::addRow("bearing heading not covered")
            << BearingInput(OwnTaskKind::BearingToCompass, "090", "200", "0", "000 +1\n180 -1")
            << QStringList{QStringLiteral("deviation: Deviationstabellen dækker ikke St.K.dv. "
                                          "090°: de nærmeste rækker, 000° og 180°, ligger mere "
                                          "end 90° fra hinanden.")};
    }

    void refusesBadInput()
    {
        QFETCH(OwnTaskInput, input);
        QFETCH(QStringList, problems);

        const OwnTaskCheck check = CheckOwnTask(input);
        QCOMPARE(Problems(check), problems);
        // Listing the problems is not enough: a refused input must hand out no task that could be
        // solved.
        QVERIFY(!check.task);
    }

    void worksTextbookTasks_data()
    {
        QTest::addColumn<OwnTaskInput>("input");
        // The values after each step in working order, without the starting course: four for a
        // chain, two for a bearing.
        QTest::addColumn<QList<int>>("right");

        // asin(2 · sin(150° − 060°) / 8) = 14,48°: Sejl.K.rv. 045,52° ≈ 046°. The
        // wind from N sets the ship to starboard: St.K.rv. 046° − 4° = 042°.
        // 3° west: St.K.mv. 045°. St.K.mv. 045° lies between 001° (+1) and
        // 048° (+3): 1 + 44/47 · 2 = 2,87 ≈ +3°, St.K.dv. 042°.
        QTest::addRow("chain from the chart") << TextbookChain() << QList<int>{46, 42, 45, 42};
        OwnTaskInput smallWind = TextbookChain();
        // Spaces around the point and its case must not matter, so the results equal those of the
        // row above.
        smallWind.windFrom = " n ";
        QTest::addRow("wind in small letters") << smallWind << QList<int>{46, 42, 45, 42};
        // St.K.dv. 042° between 000° (+1) and 045° (+3) in the St.K.dv.
        // column: 1 + 42/45 · 2 = 2,87 ≈ +3°, St.K.mv. 045°, St.K.rv. 042°;
        // no wind, no current.
        OwnTaskInput back;
        // Current and wind are left untouched, so the last two steps change nothing and 42 is
        // repeated. The steps run the other way: St.K.mv., St.K.rv., Sejl.K.rv., Beh.K.rv.
        back.kind = OwnTaskKind::ChainToChart;
        // The degree sign is accepted after the number.
        back.course = "042°";
        // The signed form of 3° west; towards the chart it is subtracted, 45 − 3 = 42.
        back.variation = "-3";
        back.deviation = ShipTable;
        QTest::addRow("chain from the compass, calm") << back << QList<int>{45, 42, 42, 42};
        // St.K.dv. 120° between 090° (+4) and 135° (+2): 4 + 30/45 · (−2) =
        // 2,67 ≈ +3°: Pejling mv. 203°, 4° east: Pejling rv. 207°.
        QTest::addRow("bearing to the chart")
            << BearingInput(OwnTaskKind::BearingToChart, "120", "200", "4 ø", ShipTable)
            << QList<int>{203, 207};
        // One deviation for every heading.
        QTest::addRow("bearing to the compass, one deviation")
            << BearingInput(OwnTaskKind::BearingToCompass, "300", "010", "2 v", "−2")
            << QList<int>{12, 14};
    }

    void worksTextbookTasks()
    {
        QFETCH(OwnTaskInput, input);
        QFETCH(QList<int>, right);

        const OwnTaskCheck check = CheckOwnTask(input);
        // Has to come before the task is dereferenced, since it leaves the function when there is
        // none; the problems are printed as the reason.
        QVERIFY2(check.task, qPrintable(Problems(check).join(QLatin1Char('\n'))));
        QCOMPARE(Values(SolveOwnTask(*check.task)), right);
        // The worked values are handed back as a student's answers, so solver and marker must
        // agree on every step.
        const std::vector<StepMark> marks =
            MarkOwnTask(*check.task, std::vector<int>(right.begin(), right.end()));
        // Without this check a marker that returned too few marks would pass the loop below
        // unnoticed.
        QCOMPARE(marks.size(), static_cast<std::size_t>(right.size()));
        for (const StepMark& mark : marks)
            QVERIFY(mark.right && mark.mistake.kind == Mistake::None);
    }

    void namesOwnChainMistakes()
    {
        // Leeway to the wrong side: 046° + 4° = 050°, and from there on the
        // student's own values.
        const OwnTaskCheck check = CheckOwnTask(TextbookChain());
        // The marks below are read by index, so the test must stop here if the chain was refused.
        QVERIFY(check.task);
        // 46 is right. 50 is the leeway turned round, 2·46 − 42. From there each answer is judged
        // from the student's previous one: 50 + 3 = 53, then 53 − 3 = 50, although the true chain
        // ends at 45 and 42.
        const std::vector<StepMark> marks = MarkOwnTask(*check.task, {46, 50, 53, 50});
        QCOMPARE(marks[1].mistake.kind, Mistake::WrongSide);
        QVERIFY(!marks[1].right);
        // St.K.mv. 053° between 048° (+3) and 094° (+4): 3 + 5/46 → +3°, 050°.
        QVERIFY(marks[2].right && marks[2].followsSlip);
        // Right for its start value and no longer flagged: the step before it was itself marked
        // right, so the flag stays with the step directly after the slip.
        QVERIFY(marks[3].right && !marks[3].followsSlip);
    }
};

// No GUI is needed, as the tests work on text and numbers only.
QTEST_GUILESS_MAIN(TestOwnTask)
#include "test_owntask.moc"
