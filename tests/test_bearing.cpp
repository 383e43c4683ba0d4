// Bearings: a table with rows at uneven headings read in both columns and
// past north, the bearing solved both ways by hand-worked cases with the
// deviation of the heading (never of the bearing), and the marking that
// names the trap.
#include "exercise/Bearing.h"
#include "helpers/HelpExamples.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <QTest>

// Checks the table reading, the two-step bearing solution and the marking of a student's two
// answers against numbers worked by hand. One small uneven table, built by OwnTable and put into
// tasks by Task, underlies the hand-worked solving and marking cases, so changing a row there
// changes expected values throughout. The help's examples are read from its HTML and solved again
// with the help's own table, and seeded generated tasks are checked for a visible difference
// between the right and the tempting deviation. The metatype declarations let these types serve as
// test data columns.
Q_DECLARE_METATYPE(BearingDirection)
Q_DECLARE_METATYPE(DeviationColumn)
Q_DECLARE_METATYPE(BearingTask)

namespace
{
// A student's own table: rows 45° or 90° apart.
DeviationCurve OwnTable()
{
    // The rows start at 315°, not at the lowest course. Adding the deviations gives the magnetic
    // column 315°, 002°, 050°, 093°, 176° and 268°, which the magnetic cases below count on.
    return MakeCurve({{315, 0}, {0, 2}, {45, 5}, {90, 3}, {180, -4}, {270, -2}});
}

// The table the help's bearing examples use, with its St.K.mv. column
// checked against the other two.
DeviationCurve HelpTable(const QString& html)
{
    std::vector<DeviationRow> rows;
    for (const HelpTableRow& row : HelpTableRows(html, QStringLiteral("bearing-table"))) {
        const DeviationRow parsed{row.compassCourse, row.deviation};
        // One printed magnetic course that does not add up gives back an empty curve, which then
        // fails the check for eight rows in helpExamples_data.
        if (MagneticCourseOfRow(parsed) != row.magneticCourse)
            return {};
        rows.push_back(parsed);
    }
    return MakeCurve(rows);
}

// Ties a case to OwnTable. The heading selects the deviation, while given is the bearing to be
// converted.
BearingTask Task(BearingDirection direction, int heading, int given, int variation)
{
    return {direction, heading, given, variation, OwnTable()};
}
} // namespace

class TestBearing : public QObject
{
    Q_OBJECT

private slots:
    // lower and upper are the courses of the two neighbouring rows in the chosen column, exact is
    // the interpolated deviation and rounded its whole degree.
    void readsTable_data()
    {
        QTest::addColumn<DeviationColumn>("column");
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<double>("exact");
        QTest::addColumn<int>("rounded");

        const auto compass = DeviationColumn::Compass;
        const auto magnetic = DeviationColumn::Magnetic;
        // A course that lies on a row is reported as the lower neighbour, with the next row as the
        // upper one, and the deviation is that row's own.
        QTest::addRow("on a row") << compass << 45 << 45 << 90 << 5.0 << 5;
        // 3 + 30/90 · (−7) = 0,67
        QTest::addRow("between rows 90 apart") << compass << 120 << 90 << 180 << 2.0 / 3 << 1;
        // −2 + 30/45 · 2 = −0,67
        QTest::addRow("between rows 45 apart") << compass << 300 << 270 << 315 << -2.0 / 3 << -1;
        // 0 + 15/45 · 2 = 0,67, from the last row round to the first
        QTest::addRow("past north") << compass << 330 << 315 << 0 << 2.0 / 3 << 1;
        // St.K.mv. column: 002° (+2) and 050° (+5): 2 + 5/48 · 3 = 2,31
        QTest::addRow("magnetic column") << magnetic << 7 << 2 << 50 << 2.3125 << 2;
        // St.K.mv. 315° (0) and 002° (+2): 0 + 46/47 · 2 = 1,96
        QTest::addRow("magnetic column past north") << magnetic << 1 << 315 << 2 << 92.0 / 47 << 2;
        // 3 + 45/90 · (−7) = −0,5 rounds away from zero
        QTest::addRow("half rounds away from zero") << compass << 135 << 90 << 180 << -0.5 << -1;
    }

    void readsTable()
    {
        QFETCH(DeviationColumn, column);
        QFETCH(int, course);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(double, exact);
        QFETCH(int, rounded);

        const CurveReading reading = ReadCurve(OwnTable(), column, course);
        QCOMPARE(reading.lowerCourse, lower);
        QCOMPARE(reading.upperCourse, upper);
        // Thirds and forty-sevenths have no exact binary form, so the interpolated value is
        // compared within a tolerance.
        QVERIFY(qAbs(reading.exact - exact) < 1e-9);
        QCOMPARE(reading.rounded, rounded);
        // The widest gap in OwnTable is 90°, and readings inside it still count as covered.
        QVERIFY(reading.covered);
    }

    void singleDeviationAndGaps()
    {
        // With a single row, its deviation holds for the whole circle in both columns, however far
        // the course is from 000°.
        const DeviationCurve single = MakeCurve({{0, -3}});
        QCOMPARE(ReadCurve(single, DeviationColumn::Compass, 200).rounded, -3);
        QCOMPARE(ReadCurve(single, DeviationColumn::Magnetic, 5).rounded, -3);

        // Two rows 180° apart leave the courses between them uncovered, but a course on a row is
        // covered even with such a gap beside it.
        const DeviationCurve halves = MakeCurve({{0, 2}, {180, -2}});
        QVERIFY(!ReadCurve(halves, DeviationColumn::Compass, 90).covered);
        QVERIFY(ReadCurve(halves, DeviationColumn::Compass, 180).covered);
    }

    // Towards the chart, deviation and then variation are added; towards the compass, variation
    // and then deviation are subtracted. The columns magnetic and found are the results of the
    // first and second step, and deviation is the heading's, in whole degrees.
    void solvesBearing_data()
    {
        QTest::addColumn<BearingDirection>("direction");
        QTest::addColumn<int>("heading");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("variation");
        QTest::addColumn<int>("deviation");
        QTest::addColumn<int>("magnetic");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("rounded");

        const auto toChart = BearingDirection::CompassToChart;
        const auto toCompass = BearingDirection::ChartToCompass;
        // The bearing 300° would read −1° in the table; the heading's +5° counts.
        QTest::addRow("heading on a row, not the bearing's deviation")
            << toChart << 45 << 300 << -3 << 5 << 305 << 302 << false;
        // Heading 120° reads 0.67°, rounded to 1°: 200° + 1° = 201°, then 201° + 4° = 205°. The
        // dropped fraction is what sets rounded.
        QTest::addRow("heading between uneven rows")
            << toChart << 120 << 200 << 4 << 1 << 201 << 205 << true;
        // 358° + 1° = 359°, then 359° + 5° = 364°, which must come out as 004°.
        QTest::addRow("true bearing past north")
            << toChart << 330 << 358 << 5 << 1 << 359 << 4 << true;
        // Pejling mv. 007° would read +2° in the St.K.mv. column; the heading's +3° counts.
        QTest::addRow("to compass, heading's deviation")
            << toCompass << 90 << 2 << -5 << 3 << 7 << 4 << false;
        // 001° − 3° = −2°, which becomes 358°, and less the deviation of 2° gives 356°.
        QTest::addRow("to compass, magnetic past north")
            << toCompass << 0 << 1 << 3 << 2 << 358 << 356 << false;
        // Subtracting a westerly deviation adds it: 100° − (−4°) = 104°.
        QTest::addRow("to compass, west deviation")
            << toCompass << 180 << 100 << 0 << -4 << 100 << 104 << false;
    }

    void solvesBearing()
    {
        QFETCH(BearingDirection, direction);
        QFETCH(int, heading);
        QFETCH(int, given);
        QFETCH(int, variation);
        QFETCH(int, deviation);
        QFETCH(int, magnetic);
        QFETCH(int, found);
        QFETCH(bool, rounded);

        const BearingTask task = Task(direction, heading, given, variation);
        QCOMPARE(HeadingDeviation(task).rounded, deviation);
        const std::vector<BearingStepSolution> steps = SolveBearing(task);
        QCOMPARE(steps.size(), std::size_t{2});
        QCOMPARE(steps[0].course, magnetic);
        QCOMPARE(steps[1].course, found);
        // Only the deviation can round, and that is the first step in one direction and the second
        // in the other, so either flag may carry it.
        QCOMPARE(steps[0].rounded || steps[1].rounded, rounded);
        // The second step must start from the whole-degree result of the first, not from an
        // unrounded value.
        QCOMPARE(steps[1].from, magnetic);
    }

    // first and second are the student's answers. The mistake columns hold the exact message
    // expected for each, and secondRight says whether the second answer is accepted given what
    // came before it.
    void marksTheTrap_data()
    {
        QTest::addColumn<BearingDirection>("direction");
        QTest::addColumn<int>("heading");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("variation");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("firstMistake");
        QTest::addColumn<QString>("secondMistake");
        QTest::addColumn<bool>("secondRight");

        const auto toChart = BearingDirection::CompassToChart;
        const auto toCompass = BearingDirection::ChartToCompass;
        const QString trap45 = QStringLiteral("Deviationen afhænger af skibets kurs, ikke af "
                                              "pejlingens retning: brug deviationen for St.K.dv. "
                                              "045°.");
        // Deviation −1° at 300° instead of +5° at 045°: 299°, then 299° − 3° = 296°.
        QTest::addRow("deviation at the bearing, then worked on")
            << toChart << 45 << 300 << -3 << 299 << 296 << trap45 << QString() << true;
        // The reference case: 300° + 5° = 305°, then 305° − 3° = 302°.
        QTest::addRow("all right")
            << toChart << 45 << 300 << -3 << 305 << 302 << QString() << QString() << true;
        // 305° + 3° = 308° instead of 302°. The first answer is right, so the message belongs to
        // the second step alone.
        QTest::addRow("variation with the wrong sign")
            << toChart << 45 << 300 << -3 << 305 << 308 << QString()
            << QStringLiteral("Du har lagt rettelsen til; fra kompas mod søkort trækkes vestlig "
                              "misvisning fra.")
            << false;
        // Heading 180° reads −4°; Pejling mv. 100° in the St.K.mv. column reads
        // 3 + 7/83 · (−7) = 2,41 → +2°: 098° instead of 104°.
        QTest::addRow("to compass, deviation at the bearing")
            << toCompass << 180 << 100 << 0 << 100 << 98 << QString()
            << QStringLiteral("Deviationen afhænger af skibets kurs, ikke af pejlingens retning: "
                              "brug deviationen for St.K.dv. 180°.")
            << false;
        // The sign reversed gives 096°, the bearing's deviation 098°; the
        // heading looked up in the St.K.mv. column reads −4 + 4/92 · 2 → −4°,
        // no slip at all. 110° fits none of them.
        QTest::addRow("to compass, a wrong value that fits nothing")
            << toCompass << 180 << 100 << 0 << 100 << 110 << QString() << QString() << false;
    }

    void marksTheTrap()
    {
        QFETCH(BearingDirection, direction);
        QFETCH(int, heading);
        QFETCH(int, given);
        QFETCH(int, variation);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, firstMistake);
        QFETCH(QString, secondMistake);
        QFETCH(bool, secondRight);

        const std::vector<StepMark> marks =
            MarkBearing(Task(direction, heading, given, variation), {first, second});
        QCOMPARE(marks.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(marks[0].mistake.message), firstMistake);
        QCOMPARE(QString::fromStdString(marks[1].mistake.message), secondMistake);
        QCOMPARE(marks[1].right, secondRight);
        // The second mark must report a carried slip exactly when the first answer was wrong, even
        // where the second answer is accepted.
        QCOMPARE(marks[1].followsSlip, !marks[0].right);
    }

    // The worked examples in the help: the answers shown are the solver's.
    void helpExamples_data()
    {
        QTest::addColumn<BearingTask>("task");
        QTest::addColumn<QString>("body");
        const QString html = HelpText();
        QVERIFY(!html.isEmpty());
        const DeviationCurve table = HelpTable(html);
        // Catches both a row missing from the help and the empty curve HelpTable returns when a
        // row does not add up.
        QCOMPARE(table.rows.size(), std::size_t{8});
        QSet<BearingDirection> directions;
        for (const auto& [data, body] : WorkedExamples(html, QStringLiteral("bearing-example"))) {
            BearingTask task;
            // Any value other than "kompas" is taken as the direction towards the chart.
            task.direction = data.value("direction") == QStringLiteral("kompas")
                                 ? BearingDirection::ChartToCompass
                                 : BearingDirection::CompassToChart;
            task.heading = data.value("heading").toInt();
            task.givenBearing = data.value("bearing").toInt();
            task.variation = SignedNumber(data.value("variation"));
            task.table = table;
            directions.insert(task.direction);
            QTest::addRow("heading %03d, bearing %03d", task.heading, task.givenBearing)
                << task << body;
        }
        // Both directions must appear among the examples, so losing one of them from the help
        // fails here instead of quietly testing less.
        QCOMPARE(directions.size(), 2);
    }

    void helpExamples()
    {
        QFETCH(BearingTask, task);
        QFETCH(QString, body);
        QList<int> solved;
        for (const BearingStepSolution& step : SolveBearing(task))
            solved.append(step.course);
        // The answers are compared in order and number, so an extra or missing answer in the help
        // text fails too.
        QCOMPARE(ShownAnswers(body), solved);
        // The text must name the heading with three digits, for example 045°, because the heading
        // is what selects the deviation.
        QVERIFY(body.contains(
            QStringLiteral("St.K.dv. %1").arg(task.heading, 3, 10, QLatin1Char('0'))));
    }

    void generatedTaskShowsTheTrap()
    {
        for (const auto direction :
             {BearingDirection::CompassToChart, BearingDirection::ChartToCompass}) {
            // Fixed seeds make the generated tasks repeatable, and the failure message below names
            // the seed to run again.
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SeedRandom(seed);
                const BearingTask task = GenerateBearing(direction);
                QCOMPARE(task.table.rows.size(), std::size_t{36});
                QVERIFY(task.variation != 0 && std::abs(task.variation) <= 20);
                // The deviation is applied first towards the chart and second towards the compass,
                // so the step to inspect depends on the direction.
                const int deviationStep = direction == BearingDirection::CompassToChart ? 0 : 1;
                const int from = SolveBearing(task)[static_cast<std::size_t>(deviationStep)].from;
                const StepFacts facts = BearingStepFacts(task, deviationStep, from);
                QVERIFY(facts.atBearing.has_value());
                // A difference of one degree could pass for rounding. At least two degrees keep
                // the answer found with the bearing's deviation apart from the right one.
                QVERIFY2(CourseDifference(*facts.atBearing, facts.right) >= 2,
                         qPrintable(QStringLiteral("seed %1").arg(seed)));
            }
        }
    }
};

// Runs with a QCoreApplication, so no display is needed; a test that used widgets would not work
// under it.
QTEST_GUILESS_MAIN(TestBearing)
#include "test_bearing.moc"
