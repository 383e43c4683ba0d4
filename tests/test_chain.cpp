// The whole chain: each step solved by hand-worked cases both ways, the
// deviation table read between rows and past north, round trips and the
// generator's ranges over many seeded chains, and marking as an examiner
// marks (one slip counts once, one degree either way only after rounding).
#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"
#include "exercise/ChainTexts.h"
#include "helpers/CoreTexts.h"
#include "helpers/HelpExamples.h"
#include "helpers/KnownExercises.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <QTest>

// Runs chains of four steps (current, leeway, variation, deviation) through the solver, the
// marking, the worked text and the generator. The hand-worked cases share one fixture chain whose
// givens and table fix the expected courses, and a test overrides just the values its row
// supplies. A step starts from the whole-degree course of the step before, so one changed number
// moves those after it. The help's examples are parsed into the same Chain type and solved again,
// and thousands of generated chains are checked for their ranges and for coming back to their
// start.
Q_DECLARE_METATYPE(ChainDirection)
Q_DECLARE_METATYPE(ChainStep)
Q_DECLARE_METATYPE(Chain)

namespace
{
// Rows not listed have no deviation.
DeviationTable FixtureTable()
{
    // A row's index is its compass course divided by ten, so index 35 is 350°. The comments beside
    // the rows give the matching magnetic courses, which the deviation cases towards the compass
    // are read from.
    DeviationTable table;
    table.deviation[0] = 2;   // 000° → 002°
    table.deviation[1] = 3;   // 010° → 013°
    table.deviation[6] = 2;   // 060° → 062°
    table.deviation[7] = 1;   // 070° → 071°
    table.deviation[35] = -3; // 350° → 347°
    return table;
}

// Replaces just the table of the known chain. The expected courses also rest on that chain's other
// givens: current towards 180° at 2.0 knots, speed 6.0 knots, wind from NØ, leeway 5° and
// variation −4°.
Chain FixtureChain(ChainDirection direction, int givenCourse)
{
    Chain chain = KnownChain(direction, givenCourse);
    chain.table = FixtureTable();
    return chain;
}

// Dropping the comma turns "2,0" into 20 tenths. The text must have exactly one decimal: "6" would
// be read as 0.6 knots. The string is taken by value because remove() changes it.
int Tenths(QString knots)
{
    return knots.remove(QLatin1Char(',')).toInt();
}

// The ship's deviation table the help's chain examples use.
DeviationTable HelpTable(const QString& html)
{
    DeviationTable deviations;
    // 99 marks a row as unusable. Rows the help does not list keep it and then fail the limit
    // check in helpExamples_data.
    deviations.deviation.fill(99);
    for (const HelpTableRow& row : HelpTableRows(html, QStringLiteral("deviation-table"))) {
        const auto index = static_cast<std::size_t>(row.compassCourse / 10);
        deviations.deviation[index] = row.deviation;
        // The printed magnetic course must equal compass course plus deviation, taken round north:
        // 000° with −3° must show 357°. Otherwise the row goes back to 99.
        if (row.magneticCourse != NormalizeAngle(row.compassCourse + row.deviation))
            deviations.deviation[index] = 99;
    }
    return deviations;
}

// Keeps just the whole-degree courses, so that a solved chain can be compared with a plain list of
// answers.
QList<int> Courses(const std::vector<ChainStepSolution>& steps)
{
    QList<int> courses;
    for (const ChainStepSolution& step : steps)
        courses.append(step.course);
    return courses;
}
} // namespace

class TestChain : public QObject
{
    Q_OBJECT
private slots:
    // The set, wind and variation columns replace the fixture's values, while rate, speed and
    // leeway stay at 2.0 knots, 6.0 knots and 5°. The rounded column tells whether the step had a
    // fraction to drop, which decides how strictly an answer to it is marked.
    void solvesStep_data()
    {
        QTest::addColumn<ChainDirection>("direction");
        QTest::addColumn<ChainStep>("step");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("wind");
        QTest::addColumn<int>("variation");
        QTest::addColumn<int>("course");
        QTest::addColumn<bool>("rounded");
        const auto toCompass = ChainDirection::ChartToCompass;
        const auto toChart = ChainDirection::CompassToChart;
        const QString ne = QStringLiteral("NØ");
        // 090 − asin(2.0 · sin 90° / 6.0) = 090 − 19.47 = 070.53
        QTest::addRow("triangle, the worked example")
            << toCompass << ChainStep::Current << 90 << 180 << ne << -4 << 71 << true;
        // 2.0 · sin(95°) / 6.0 gives 19.39°; 005 − 19.39 = −14.39 = 345.61
        QTest::addRow("triangle, Sejl.K.rv. past north")
            << toCompass << ChainStep::Current << 5 << 90 << ne << -4 << 346 << true;
        // The same 19.39° as above, but to the other side: 005° + 19.39° = 024.39°.
        QTest::addRow("triangle, current from the other side")
            << toCompass << ChainStep::Current << 5 << 270 << ne << -4 << 24 << true;
        // north 6 cos 71° − 2 = −0.047, east 6 sin 71° = 5.673: 090.47
        QTest::addRow("triangle back to the chart")
            << toChart << ChainStep::Current << 71 << 180 << ne << -4 << 90 << true;
        // north 6 cos 346° + 2 cos 90° = 5.822, east −1.452 + 2 = 0.548: 005.38
        QTest::addRow("triangle back, Beh.K.rv. past north")
            << toChart << ChainStep::Current << 346 << 90 << ne << -4 << 5 << true;
        // A current along the course needs no correction, so the course stays whole and rounded
        // must be false.
        QTest::addRow("triangle, current straight ahead")
            << toCompass << ChainStep::Current << 180 << 180 << ne << -4 << 180 << false;
        // Wind from NØ on the port bow of 071° sets the ship to starboard.
        QTest::addRow("leeway, steer up into the wind")
            << toCompass << ChainStep::Leeway << 71 << 180 << ne << -4 << 66 << false;
        // The inverse of the row above: 066° + 5° = 071°.
        QTest::addRow("leeway, follow the drift")
            << toChart << ChainStep::Leeway << 66 << 180 << ne << -4 << 71 << false;
        // Wind from 315° is to port of 003°, so the ship steers to port: 003° − 5° = −2°, which is
        // 358°.
        QTest::addRow("leeway, St.K.rv. past north") << toCompass << ChainStep::Leeway << 3 << 180
                                                     << QStringLiteral("NV") << -4 << 358 << false;
        // With the wind from 045° on a course of 045° there is no side to drift to, so no leeway
        // is applied. The next row checks the same for wind from astern.
        QTest::addRow("leeway, wind dead ahead")
            << toCompass << ChainStep::Leeway << 45 << 180 << ne << -4 << 45 << false;
        QTest::addRow("leeway back, wind dead astern")
            << toChart << ChainStep::Leeway << 225 << 180 << ne << -4 << 225 << false;
        // Wind from 225° is 25° to starboard of 200°, so the correction turns the other way: 200°
        // + 5° = 205°.
        QTest::addRow("leeway, wind from starboard") << toCompass << ChainStep::Leeway << 200 << 180
                                                     << QStringLiteral("SV") << -4 << 205 << false;
        // Towards the compass the variation is subtracted, so 066° − (−4°) = 070°. The next row
        // adds it again on the way back.
        QTest::addRow("variation west, towards the compass")
            << toCompass << ChainStep::Variation << 66 << 180 << ne << -4 << 70 << false;
        QTest::addRow("variation west, towards the chart")
            << toChart << ChainStep::Variation << 70 << 180 << ne << -4 << 66 << false;
        // 355° + 12° = 367°, which must come out as 007°.
        QTest::addRow("variation east, towards the chart past north")
            << toChart << ChainStep::Variation << 355 << 180 << ne << 12 << 7 << false;
        // St.K.mv. 070° lies between 062° (+2°) and 071° (+1°): 2 − 8/9 = 1.1
        QTest::addRow("deviation, between rows of St.K.mv.")
            << toCompass << ChainStep::Deviation << 70 << 180 << ne << -4 << 69 << true;
        // The course 062° is exactly the magnetic value of the 060° row, so its +2° applies
        // without interpolation and nothing is rounded.
        QTest::addRow("deviation, on a row of St.K.mv.")
            << toCompass << ChainStep::Deviation << 62 << 180 << ne << -4 << 60 << false;
        // St.K.mv. 000° between 347° (−3°) and 002° (+2°): −3 + 13/15 · 5 = 1.3
        QTest::addRow("deviation, St.K.mv. column past north")
            << toCompass << ChainStep::Deviation << 0 << 180 << ne << -4 << 359 << true;
        // St.K.dv. 065° halfway between +2° and +1°: 1.5 rounds to 2
        QTest::addRow("deviation, half a degree rounds away from zero")
            << toChart << ChainStep::Deviation << 65 << 180 << ne << -4 << 67 << true;
        // St.K.dv. 355° halfway between −3° and +2°: −0.5 rounds to −1
        QTest::addRow("deviation, St.K.dv. column past north")
            << toChart << ChainStep::Deviation << 355 << 180 << ne << -4 << 354 << true;
        // Read in the compass column, 010° is itself a row: 010° + 3° = 013°.
        QTest::addRow("deviation, on a row of St.K.dv.")
            << toChart << ChainStep::Deviation << 10 << 180 << ne << -4 << 13 << false;
    }
    void solvesStep()
    {
        QFETCH(ChainDirection, direction);
        QFETCH(ChainStep, step);
        QFETCH(int, from);
        QFETCH(int, set);
        QFETCH(QString, wind);
        QFETCH(int, variation);
        QFETCH(int, course);
        QFETCH(bool, rounded);
        Chain chain = FixtureChain(direction, from);
        chain.currentSet = set;
        chain.windPoint = wind.toStdString();
        chain.variation = variation;
        // The step is solved alone from the given course, so a fault in an earlier step cannot
        // hide or cause a failure here.
        const ChainStepSolution solution = SolveStep(chain, step, from);
        QCOMPARE(solution.course, course);
        QCOMPARE(solution.rounded, rounded);
    }

    void triangleNumbers()
    {
        // These functions take knots, whereas a Chain stores rate and speed in tenths. The
        // arguments are course, set, rate and speed.
        const CurrentTriangle there = CourseThroughWater(90, 180, 2.0, 6.0);
        // The tolerance is half a unit of the second decimal, so the value must agree with the two
        // decimals worked by hand.
        QVERIFY(qAbs(there.waterCourse - 70.53) < 0.005);
        QVERIFY(qAbs(there.correction - 19.47) < 0.005);
        // 6 cos 19.47° + 2 cos 90°
        QVERIFY(qAbs(there.groundSpeed - 5.657) < 0.001);
        // Starting from the rounded 071° instead of 070.53° is why the way back gives 090.47° and
        // not exactly 090°.
        const CurrentTriangle back = CourseOverGround(71, 180, 2.0, 6.0);
        QVERIFY(qAbs(back.groundCourse - 90.47) < 0.005);
        QVERIFY(qAbs(back.groundSpeed - 5.673) < 0.001);
    }

    void solvesWholeChain_data()
    {
        QTest::addColumn<ChainDirection>("direction");
        QTest::addColumn<int>("given");
        QTest::addColumn<QList<int>>("courses");
        // 090° less 19.47° rounds to 071°, less 5° leeway gives 066°, plus 4° variation gives
        // 070°, and less 1° deviation gives 069°.
        QTest::addRow("chart to compass")
            << ChainDirection::ChartToCompass << 90 << QList<int>{71, 66, 70, 69};
        // St.K.dv. 069° between 060° (+2°) and 070° (+1°): 1.1 rounds to 1
        QTest::addRow("compass to chart")
            << ChainDirection::CompassToChart << 69 << QList<int>{70, 66, 71, 90};
    }
    void solvesWholeChain()
    {
        QFETCH(ChainDirection, direction);
        QFETCH(int, given);
        QFETCH(QList<int>, courses);
        QCOMPARE(Courses(SolveChain(FixtureChain(direction, given))), courses);
    }

    // rightCourses is what marking holds to be right for a step given the course it was worked
    // from, so after a slip it can differ from the fixture's own chain. right tells which answers
    // are accepted.
    void marking_data()
    {
        QTest::addColumn<ChainDirection>("direction");
        QTest::addColumn<int>("given");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<bool>>("right");
        QTest::addColumn<QList<int>>("rightCourses");
        const auto toCompass = ChainDirection::ChartToCompass;
        const auto toChart = ChainDirection::CompassToChart;
        // The right chain: 090° → 071° → 066° → 070° → 069°.
        QTest::addRow("all right")
            << toCompass << 90 << QList<int>{71, 66, 70, 69} << QList<bool>{true, true, true, true}
            << QList<int>{71, 66, 70, 69};
        // The triangle gives 070.53; 072 is accepted and the chain goes on
        // from it (071° lies on a row, so 070° there is exact).
        QTest::addRow("triangle a degree off, carried on")
            << toCompass << 90 << QList<int>{72, 67, 71, 70} << QList<bool>{true, true, true, true}
            << QList<int>{71, 67, 71, 70};
        // 073° is two degrees from 071° and therefore wrong, but the rest follows from it: 073° −
        // 5° = 068°, 068° + 4° = 072°, and the deviation 1 − 1/9 = 0.89 rounds to 1, giving 071°.
        QTest::addRow("one slip counts once")
            << toCompass << 90 << QList<int>{73, 68, 72, 71} << QList<bool>{false, true, true, true}
            << QList<int>{71, 68, 72, 71};
        // From 073° back to the chart: 069°, 074°, and north 6 cos 74° − 2 =
        // −0.346, east 6 sin 74° = 5.768 gives 093.43°.
        QTest::addRow("one slip counts once, to the chart")
            << toChart << 69 << QList<int>{73, 69, 74, 93} << QList<bool>{false, true, true, true}
            << QList<int>{70, 69, 74, 93};
        // 066° does not follow from 075° but does follow from the right 071°, so the second step
        // is accepted and judged from that course.
        QTest::addRow("slip in field 1, right values after it")
            << toCompass << 90 << QList<int>{75, 66, 70, 69} << QList<bool>{false, true, true, true}
            << QList<int>{71, 66, 70, 69};
        // 070° is 066° + 4°, worked from the right course and not from the wrong 060°, which would
        // give 064°.
        QTest::addRow("slip in field 2, right values after it")
            << toCompass << 90 << QList<int>{71, 60, 70, 69} << QList<bool>{true, false, true, true}
            << QList<int>{71, 66, 70, 69};
        // 075° should have been 066° + 4° = 070°. The last answer is right when taken from 070°.
        QTest::addRow("slip in field 3, right values after it")
            << toCompass << 90 << QList<int>{71, 66, 75, 69} << QList<bool>{true, true, false, true}
            << QList<int>{71, 66, 70, 69};
        // The same rule in the other direction: 066° is 070° − 4°, from the right course and not
        // from the wrong 073°.
        QTest::addRow("slip in field 1 to the chart, right values after it")
            << toChart << 69 << QList<int>{73, 66, 71, 90} << QList<bool>{false, true, true, true}
            << QList<int>{70, 66, 71, 90};
        QTest::addRow("slip in field 2 to the chart, right values after it")
            << toChart << 69 << QList<int>{70, 60, 71, 90} << QList<bool>{true, false, true, true}
            << QList<int>{70, 66, 71, 90};
        // 080° should have been 071°. The last step, 090°, is accepted because it fits the
        // triangle worked from 071°.
        QTest::addRow("slip in field 3 to the chart, right values after it")
            << toChart << 69 << QList<int>{70, 66, 80, 90} << QList<bool>{true, true, false, true}
            << QList<int>{70, 66, 71, 90};
        // From 075° the wind sets the ship to starboard: 070°, not 080°.
        QTest::addRow("a second slip counts too")
            << toCompass << 90 << QList<int>{75, 80, 70, 69}
            << QList<bool>{false, false, true, true} << QList<int>{71, 70, 70, 69};
        // Wind from NØ, 045°: no leeway from a Sejl.K.rv. of 045° or 225°.
        QTest::addRow("slip onto the wind's bearing")
            << toCompass << 90 << QList<int>{45, 45, 49, 49} << QList<bool>{false, true, true, true}
            << QList<int>{71, 45, 49, 49};
        // From 045° the wind is dead ahead, so subtracting 5° is a second slip. The rest follows
        // from 040°: plus 4° is 044°, where the table has no deviation.
        QTest::addRow("slip onto the wind's bearing, leeway applied")
            << toCompass << 90 << QList<int>{45, 40, 44, 44}
            << QList<bool>{false, false, true, true} << QList<int>{71, 45, 44, 44};
        // On 225° the wind from 045° is dead astern, so the course stays 225°. Adding 4° gives
        // 229°, and the rows around it have no deviation.
        QTest::addRow("slip onto the downwind bearing")
            << toCompass << 90 << QList<int>{225, 225, 229, 229}
            << QList<bool>{false, true, true, true} << QList<int>{71, 225, 229, 229};
        // North 6 cos 45° − 2 = 2.243, east 6 sin 45° = 4.243: 062.14°.
        QTest::addRow("slip onto the wind's bearing, to the chart")
            << toChart << 69 << QList<int>{70, 45, 45, 62} << QList<bool>{true, false, true, true}
            << QList<int>{70, 66, 45, 62};
        // Leeway is a whole number of degrees, so 067° for 066° has no rounding to excuse it and
        // counts as wrong. The later answers follow from 067°.
        QTest::addRow("leeway a degree off")
            << toCompass << 90 << QList<int>{71, 67, 71, 70} << QList<bool>{true, false, true, true}
            << QList<int>{71, 66, 71, 70};
        // Variation has no fraction either, so 071° for 070° is wrong, while 071° − 1° = 070° is
        // right in the last step.
        QTest::addRow("variation a degree off")
            << toCompass << 90 << QList<int>{71, 66, 71, 70} << QList<bool>{true, true, false, true}
            << QList<int>{71, 66, 70, 70};
        // The deviation is read as 1.11° and rounded, so 068° is accepted one degree from 069°.
        // The right course reported stays 069°.
        QTest::addRow("interpolated deviation a degree off")
            << toCompass << 90 << QList<int>{71, 66, 70, 68} << QList<bool>{true, true, true, true}
            << QList<int>{71, 66, 70, 69};
        // St.K.dv. 010° stands in the table with +3°: no fraction to round.
        QTest::addRow("deviation on a row a degree off")
            << ChainDirection::CompassToChart << 10 << QList<int>{14, 10, 5, 7}
            << QList<bool>{false, true, true, true} << QList<int>{13, 10, 5, 7};
        // 359° is 70° from 069° the short way round, so it must be refused although it lies just
        // below north.
        QTest::addRow("wrong past north")
            << toCompass << 90 << QList<int>{71, 66, 70, 359}
            << QList<bool>{true, true, true, false} << QList<int>{71, 66, 70, 69};
    }
    void marking()
    {
        QFETCH(ChainDirection, direction);
        QFETCH(int, given);
        QFETCH(QList<int>, answers);
        QFETCH(QList<bool>, right);
        QFETCH(QList<int>, rightCourses);
        const ChainResult result = MarkChain(FixtureChain(direction, given),
                                             std::vector<int>(answers.cbegin(), answers.cend()));
        // Checked before the loop, so a result with too few or too many steps fails with a clear
        // count.
        QCOMPARE(result.steps.size(), std::size_t(4));
        QList<bool> marks;
        QList<int> courses;
        for (const ChainStepResult& step : result.steps) {
            marks.append(step.right);
            courses.append(step.rightCourse);
        }
        QCOMPARE(marks, right);
        QCOMPARE(courses, rightCourses);
        // The two summaries must agree with the marks of the separate steps, so they are checked
        // on the same rows.
        QCOMPARE(result.RightSteps(), static_cast<int>(right.count(true)));
        QCOMPARE(result.AllRight(), !right.contains(false));
    }

    void markRecordsEachStep()
    {
        // 073° is a slip, and the other three answers follow from it, as in the marking case where
        // one slip counts once.
        const ChainResult result =
            MarkChain(FixtureChain(ChainDirection::ChartToCompass, 90), {73, 68, 72, 71});
        const ChainStepResult& first = result.steps[0];
        QCOMPARE(AsQString(first.stepName), QStringLiteral("Sejl.K.rv."));
        QCOMPARE(first.givenCourse, 90);
        QCOMPARE(first.answer, 73);
        // The flag tells that this step allows a degree either way because its result was rounded.
        // It does not tell that the answer was that close: 073° is two degrees from 071° and still
        // wrong.
        QVERIFY(first.withinOneDegree);
        QCOMPARE(AsQString(MarkText(first)), QStringLiteral("Forkert, rigtigt er 071°"));
        const ChainStepResult& second = result.steps[1];
        QCOMPARE(AsQString(second.stepName), QStringLiteral("St.K.rv."));
        // The second step records the student's own 073° as its starting course, since 068°
        // follows from that.
        QCOMPARE(second.givenCourse, 73);
        // False although 068° is exactly right, because leeway is not rounded and so gives no
        // allowance.
        QVERIFY(!second.withinOneDegree);
        QVERIFY(second.followsSlip);
        QCOMPARE(AsQString(MarkText(second)), QStringLiteral("Rigtigt regnet videre fra dit svar"));
        // The third answer follows from 068°, which was itself accepted, so the text no longer
        // mentions an earlier slip.
        QCOMPARE(AsQString(MarkText(result.steps[2])), QStringLiteral("Rigtigt"));

        // Worked on from the right value after a slip: judged from that value.
        const ChainResult onFromRight =
            MarkChain(FixtureChain(ChainDirection::ChartToCompass, 90), {75, 66, 70, 69});
        // The second answer fits the right 071° and not the wrong 075°, so 071° is recorded as its
        // starting course.
        QCOMPARE(onFromRight.steps[1].givenCourse, 71);
        QVERIFY(!onFromRight.steps[1].followsSlip);
        QCOMPARE(AsQString(MarkText(onFromRight.steps[1])), QStringLiteral("Rigtigt"));
    }

    // The window's counts over several chains, and the givens each step
    // was worked with, in the order of the direction's steps.
    void checkCountsAndKeepsGivens()
    {
        const Chain toCompass = FixtureChain(ChainDirection::ChartToCompass, 90);
        ChainCounts counts;
        // The three chains have 4, 3 and 2 right steps, which makes 9 of 12, and just the first is
        // right throughout, which makes 1 of 3.
        counts.Count(CheckChain(toCompass, {71, 66, 70, 69}));
        counts.Count(CheckChain(toCompass, {73, 68, 72, 71}));
        counts.Count(CheckChain(toCompass, {75, 80, 70, 69}));
        QCOMPARE(AsQString(ChainCountsText(counts.chainsRight, counts.chains)),
                 QStringLiteral("Kæder: 1 rigtige af 3"));
        QCOMPARE(AsQString(StepCountsText(counts.stepsRight, counts.steps)),
                 QStringLiteral("Trin: 9 af 12"));

        // Towards the chart the order is turned round, so the deviation table belongs to step 0
        // and the wind to step 2.
        const ChainResult toChart =
            CheckChain(FixtureChain(ChainDirection::CompassToChart, 69), {70, 66, 71, 90});
        QCOMPARE(AsQString(toChart.steps[0].factorText), QStringLiteral("Deviationstabellen"));
        QCOMPARE(AsQString(toChart.steps[2].factorText),
                 QStringLiteral("Vinden kommer fra NØ, afdrift 5°"));
    }

    // A row names one complete line that must occur in the worked text of its chain. Numbers use a
    // decimal comma and a true minus sign, and courses have three digits before the comma.
    void workedChain_data()
    {
        QTest::addColumn<ChainDirection>("direction");
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("line");
        const auto toCompass = ChainDirection::ChartToCompass;
        const auto toChart = ChainDirection::CompassToChart;
        QTest::addRow("start") << toCompass << 90
                               << QStringLiteral("Fra søkort til kompas: Beh.K.rv. 090°.");
        QTest::addRow("triangle angle")
            << toCompass << 90
            << QStringLiteral("Vinklen mellem Beh.K.rv. og Sejl.K.rv. = asin(2,0 · sin(180° − "
                              "090°) / 6,0) = 19,47°.");
        QTest::addRow("triangle course")
            << toCompass << 90 << QStringLiteral("Sejl.K.rv. = 090° − 19,47° = 070,53° ≈ 071°.");
        // 6.0 · 0.943 + 2.0 · 0 = 5.657, shown with one decimal. The current is square to the
        // course here and adds nothing along it.
        QTest::addRow("speed over ground")
            << toCompass << 90
            << QStringLiteral(
                   "Fart over grunden = 6,0 · cos(19,47°) + 2,0 · cos(180° − 090°) = 5,7 knob.");
        // 045° is 26° to port of 071°, so the drift is to starboard.
        QTest::addRow("wind side")
            << toCompass << 90
            << QStringLiteral("Afdrift: vinden kommer fra NØ (045°) ind om bagbord og driver "
                              "skibet mod styrbord.");
        QTest::addRow("leeway towards the compass")
            << toCompass << 90 << QStringLiteral("Styr op i vinden: St.K.rv. = 071° − 5° = 066°.");
        QTest::addRow("variation towards the compass")
            << toCompass << 90
            << QStringLiteral("Misvisning: 4° vestlig (−4°). Mod kompasset med modsat fortegn: "
                              "St.K.mv. = 066° + 4° = 070°.");
        QTest::addRow("rows around St.K.mv.")
            << toCompass << 90
            << QStringLiteral(
                   "Deviation: St.K.mv. 070° ligger i tabellen mellem 062° (+2°) og 071° (+1°).");
        // 070° is 8 of the 9 degrees from 062° to 071°, and the deviation falls by 1° over that
        // stretch: 2 − 0.89 = 1.11.
        QTest::addRow("interpolation")
            << toCompass << 90 << QStringLiteral("Deviation = +2° + 8/9 · (−1°) = +1,11° ≈ +1°.");
        QTest::addRow("deviation towards the compass")
            << toCompass << 90
            << QStringLiteral("Mod kompasset med modsat fortegn: St.K.dv. = 070° − 1° = 069°.");
        QTest::addRow("whole chain to the compass")
            << toCompass << 90
            << QStringLiteral("Kæden: Beh.K.rv. 090° → Sejl.K.rv. 071° → St.K.rv. 066° → "
                              "St.K.mv. 070° → St.K.dv. 069°.");
        QTest::addRow("rows around St.K.dv.")
            << toChart << 69
            << QStringLiteral(
                   "Deviation: St.K.dv. 069° ligger i tabellen mellem 060° (+2°) og 070° (+1°).");
        QTest::addRow("deviation towards the chart")
            << toChart << 69
            << QStringLiteral("Mod søkortet med samme fortegn: St.K.mv. = 069° + 1° = 070°.");
        // The course is itself a table row, so the text must say so and not name two neighbours.
        QTest::addRow("on a row") << toChart << 10
                                  << QStringLiteral("Deviation: St.K.dv. 010° står i tabellen med "
                                                    "deviation +3°.");
        QTest::addRow("leeway towards the chart")
            << toChart << 69
            << QStringLiteral("Skibet følger afdriften: Sejl.K.rv. = 066° + 5° = 071°.");
        // 6 cos 71° is 1.95, and the current takes away 2.0, leaving the −0.05 to the north that
        // turns the course just past 090°.
        QTest::addRow("vector sum")
            << toChart << 69
            << QStringLiteral("Læg de to fartvektorer sammen. Mod nord: 6,0 · cos(071°) + 2,0 · "
                              "cos(180°) = −0,05 knob. Mod øst: 6,0 · sin(071°) + 2,0 · "
                              "sin(180°) = 5,67 knob.");
        QTest::addRow("course over ground")
            << toChart << 69
            << QStringLiteral("Beh.K.rv. er summens retning, 090,47° ≈ 090°, og farten over "
                              "grunden er dens længde, 5,7 knob.");
        QTest::addRow("whole chain to the chart")
            << toChart << 69
            << QStringLiteral("Kæden: St.K.dv. 069° → St.K.mv. 070° → St.K.rv. 066° → "
                              "Sejl.K.rv. 071° → Beh.K.rv. 090°.");
    }
    void workedChain()
    {
        QFETCH(ChainDirection, direction);
        QFETCH(int, given);
        QFETCH(QString, line);
        const QStringList lines = AsQStringList(WorkedChain(FixtureChain(direction, given)));
        // The line must match in full, so a changed space or sign fails. The failure message
        // prints the whole worked text for comparison.
        QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // The help's two worked chains, recomputed by the solver from their
    // givens and the help's own deviation table.
    void helpExamples_data()
    {
        QTest::addColumn<Chain>("chain");
        QTest::addColumn<QString>("body");
        const QString html = HelpText();
        QVERIFY(!html.isEmpty());
        const DeviationTable table = HelpTable(html);
        // A row left at 99 is outside the limit, so no example is solved with an incomplete table.
        for (int deviation : table.deviation)
            QVERIFY2(qAbs(deviation) <= DeviationLimit, "a row is missing or does not add up");
        QSet<ChainDirection> directions;
        for (const auto& [data, body] : WorkedExamples(html, QStringLiteral("chain-example"))) {
            Chain chain;
            // Any value other than "kompas" is taken as the direction towards the chart.
            chain.direction = data.value("direction") == QStringLiteral("kompas")
                                  ? ChainDirection::ChartToCompass
                                  : ChainDirection::CompassToChart;
            chain.givenCourse = data.value("given").toInt();
            chain.currentSet = data.value("set").toInt();
            // The help writes knots with a decimal comma, while the chain stores whole tenths:
            // "2,0" becomes 20.
            chain.currentRateTenths = Tenths(data.value("rate"));
            chain.speedTenths = Tenths(data.value("speed"));
            chain.windPoint = data.value("wind").toStdString();
            chain.leeway = data.value("leeway").toInt();
            chain.variation = SignedNumber(data.value("variation"));
            chain.table = table;
            directions.insert(chain.direction);
            QTest::addRow("%s from %03d", DirectionText(chain.direction).c_str(), chain.givenCourse)
                << chain << body;
        }
        // Requires an example in each direction, so that one missing from the help is noticed.
        QCOMPARE(directions.size(), 2);
    }
    void helpExamples()
    {
        QFETCH(Chain, chain);
        QFETCH(QString, body);
        const std::vector<ChainStepSolution> steps = SolveChain(chain);
        QCOMPARE(ShownAnswers(body), Courses(steps));

        // The triangle's unrounded course and the interpolated deviation, as
        // the reader sees them.
        for (const ChainStepSolution& step : steps) {
            if (step.step == ChainStep::Current) {
                // The triangle's unknown side depends on the direction: the course through the
                // water towards the compass, the course over the ground towards the chart.
                const double exact = chain.direction == ChainDirection::ChartToCompass
                                         ? step.triangle.waterCourse
                                         : step.triangle.groundCourse;
                const QString text = QString::number(exact, 'f', 2).replace('.', ',');
                // Padded to three digits before the comma, so 70.53 must appear as "070,53°".
                QVERIFY2(body.contains(text.rightJustified(6, QLatin1Char('0')) + "°"),
                         qPrintable(text));
            }
            if (step.step == ChainStep::Deviation) {
                // The fraction is looked for without its sign, so the sign is checked through the
                // rounded value after it, as in "1,11° ≈ +1°".
                const QString text =
                    QString::number(qAbs(step.reading.exact), 'f', 2).replace('.', ',');
                QVERIFY2(body.contains(text + "° ≈ " +
                                       AsQString(SignedDegreesText(step.reading.rounded))),
                         qPrintable(text));
            }
            if (step.step == ChainStep::Leeway) {
                // The chain gives the bearing the wind blows towards; half a turn from it is where
                // the wind comes from.
                const int windFrom = NormalizeAngle(chain.DownwindBearing() + 180);
                // Leeway turns the ship relative to the wind, so the wind must be forward of the
                // beam both before and after the correction.
                QVERIFY(WindForwardOfBeam(step.from, windFrom));
                QVERIFY(WindForwardOfBeam(step.course, windFrom));
            }
        }
    }

    // Forward means more than 0° and less than 90° from the course on either side; both ends are
    // excluded, as the dead-ahead and abeam rows show.
    void windForwardOfBeam_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("windFrom");
        QTest::addColumn<bool>("forward");
        QTest::addRow("dead ahead") << 90 << 90 << false;
        QTest::addRow("dead ahead at north") << 0 << 0 << false;
        QTest::addRow("on the starboard bow") << 90 << 135 << true;
        // From 010° round north to 315° is 55° to port, although the plain difference is 305.
        QTest::addRow("on the port bow past north") << 10 << 315 << true;
        QTest::addRow("on the starboard bow past north") << 350 << 45 << true;
        QTest::addRow("abeam to port") << 90 << 0 << false;
        QTest::addRow("abeam to starboard") << 90 << 180 << false;
        QTest::addRow("abaft the beam") << 90 << 225 << false;
        QTest::addRow("astern") << 90 << 270 << false;
    }
    void windForwardOfBeam()
    {
        QFETCH(int, course);
        QFETCH(int, windFrom);
        QFETCH(bool, forward);
        QCOMPARE(WindForwardOfBeam(course, windFrom), forward);
    }

    // roundTrip_data reuses these rows, so a column added or renamed here reaches that test too.
    void generatorKeepsItsRanges_data()
    {
        QTest::addColumn<ChainDirection>("direction");
        QTest::addRow("chart to compass") << ChainDirection::ChartToCompass;
        QTest::addRow("compass to chart") << ChainDirection::CompassToChart;
    }
    void generatorKeepsItsRanges()
    {
        QFETCH(ChainDirection, direction);
        // The fixed seed gives the same 2000 chains on each run, so a failure can be repeated.
        SeedRandom(2024);
        QSet<int> deviations;
        for (int i = 0; i < 2000; ++i) {
            const Chain chain = GenerateChain(direction);
            QCOMPARE(chain.direction, direction);
            QVERIFY(chain.givenCourse >= 0 && chain.givenCourse <= 359);
            QVERIFY(chain.currentSet >= 0 && chain.currentSet <= 359);
            QVERIFY(chain.currentRateTenths >= 5);
            // With the rate at most half the speed, the sine in the triangle is at most 0.5. The
            // course through the water therefore has a solution and differs from the course by at
            // most 30°.
            QVERIFY2(2 * chain.currentRateTenths <= chain.speedTenths,
                     qPrintable(QStringLiteral("rate %1, speed %2")
                                    .arg(chain.currentRateTenths)
                                    .arg(chain.speedTenths)));
            QVERIFY(chain.leeway >= 1 && chain.leeway <= 10);
            // Variation must not be zero, since that step would then leave the course unchanged.
            QVERIFY(qAbs(chain.variation) >= 1 && qAbs(chain.variation) <= 20);
            int magneticSpan = 0;
            for (int row = 0; row < DeviationTableRows; ++row) {
                const int deviation = chain.table.deviation[static_cast<std::size_t>(row)];
                QVERIFY2(qAbs(deviation) <= 8, qPrintable(QString::number(deviation)));
                deviations.insert(deviation);
                // St.K.mv. rises with St.K.dv., so both columns can be read.
                const int step = (chain.table.MagneticCourse((row + 1) % DeviationTableRows) -
                                  chain.table.MagneticCourse(row) + 360) %
                                 360;
                // Taken modulo 360, a column that fell by 1° would show a step of 359 and fail the
                // upper limit, and two equal magnetic courses would give 0.
                QVERIFY(step > 0 && step < 20);
                magneticSpan += step;
            }
            // The 36 steps, with the last going from row 350° to 000°, must add up to exactly one
            // turn, so the magnetic column covers the circle once.
            QCOMPARE(magneticSpan, 360);

            // The wind blows forward of the beam of both the sailed and the
            // steered course, never dead ahead.
            const std::vector<ChainStepSolution> steps = SolveChain(chain);
            for (const ChainStepSolution& step : steps) {
                if (step.step == ChainStep::Leeway) {
                    const int windFrom = NormalizeAngle(chain.DownwindBearing() + 180);
                    QVERIFY(WindForwardOfBeam(step.from, windFrom));
                    QVERIFY(WindForwardOfBeam(step.course, windFrom));
                }
                // The current must change the course by at least a whole degree, so that leaving
                // out this step cannot give the right answer.
                if (step.step == ChainStep::Current)
                    QVERIFY(step.course != step.from);
            }
        }
        // Realistic tables use most of the range.
        QVERIFY(deviations.contains(8) && deviations.contains(-8) && deviations.contains(0));
    }

    // Working a chain one way and the answer back again lands within a
    // degree of the start; only the triangle and the table round.
    void roundTrip_data() { generatorKeepsItsRanges_data(); }
    // Solves the chain, feeds the result in as the given course of the opposite direction and
    // solves again, with current, wind, variation and table unchanged.
    void roundTrip()
    {
        QFETCH(ChainDirection, direction);
        const ChainDirection back = direction == ChainDirection::ChartToCompass
                                        ? ChainDirection::CompassToChart
                                        : ChainDirection::ChartToCompass;
        SeedRandom(77);
        for (int i = 0; i < 2000; ++i) {
            Chain chain = GenerateChain(direction);
            const int start = chain.givenCourse;
            // Solved while the chain still has its first direction; turning the direction round
            // before this line would work the wrong way from the start course.
            chain.givenCourse = SolveChain(chain).back().course;
            chain.direction = back;
            const int end = SolveChain(chain).back().course;
            // The difference is taken round the circle, so 359° against 000° is one degree. One
            // degree is allowed because the triangle and the table each round on the way.
            QVERIFY2(
                CourseDifference(start, end) <= 1,
                qPrintable(
                    QStringLiteral("chain %1: %2 came back as %3").arg(i).arg(start).arg(end)));
        }
    }
};

// Runs without a graphical application, which is enough because the tests work on values and text.
QTEST_GUILESS_MAIN(TestChain)
#include "test_chain.moc"
