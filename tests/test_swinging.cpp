// Finding the deviation: each row's deviation from the transit's bearing,
// past north too; the slips named per row; the generated task's rows agree
// with the ship's table they come from.
#include "exercise/Swinging.h"
#include "support/Random.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace
{
// Tests the marking of a deviation worked out from a transit: true bearing less variation gives
// the magnetic bearing, and that less the compass bearing gives the deviation. Table rows check
// MarkSwingingRow with right answers, typical slips and a case across north. The worked example in
// the help file is parsed out of its HTML and run through RowDeviation, and seeded tasks are
// checked for their headings and limits. Numbers in the help may carry a typographic minus, which
// is replaced by a plain hyphen before conversion.
int SignedNumber(QString text)
{
    return text.replace(QChar(0x2212), QLatin1Char('-')).toInt();
}
} // namespace

class TestSwinging : public QObject
{
    Q_OBJECT

private slots:
    void marksRow_data()
    {
        QTest::addColumn<int>("trueBearing");
        QTest::addColumn<int>("variation");
        QTest::addColumn<int>("compassBearing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("mistake");

        // Pejling rv. 100°, 3° east: Pejling mv. 097°; Pejling dv. 094° gives +3°.
        QTest::addRow("right") << 100 << 3 << 94 << 3 << 3 << QString();
        // Reversed subtraction: 94 - 97 = -3.
        QTest::addRow("subtracted the wrong way")
            << 100 << 3 << 94 << -3 << 3
            << QStringLiteral("Du har regnet Pejling dv. − Pejling mv.; deviationen er Pejling "
                              "mv. − Pejling dv., østlig positiv.");
        // With the variation left out, the true bearing is used directly: 100 - 94 = 6.
        QTest::addRow("variation forgotten")
            << 100 << 3 << 94 << 6 << 3
            << QStringLiteral("Du har glemt misvisningen: ret først Pejling rv. 100° til Pejling "
                              "mv. 097°.");
        // Added instead of subtracted, the variation gives 100 + 3 = 103, and 103 - 94 = 9.
        QTest::addRow("east variation added")
            << 100 << 3 << 94 << 9 << 3
            << QStringLiteral("Du har rettet misvisningen med forkert fortegn: fra Pejling rv. "
                              "til Pejling mv. trækkes østlig misvisning fra.");
        // West is negative, so the magnetic bearing is 100 + 2 = 102 and the deviation 102 - 105 =
        // -3. The slip gives 98 - 105 = -7.
        QTest::addRow("west variation subtracted")
            << 100 << -2 << 105 << -7 << -3
            << QStringLiteral("Du har rettet misvisningen med forkert fortegn: fra Pejling rv. "
                              "til Pejling mv. lægges vestlig misvisning til.");
        // 5 is none of the slip values -3, 6 and 9 for these givens, so the answer is wrong but no
        // mistake is named.
        QTest::addRow("wrong, fits nothing") << 100 << 3 << 94 << 5 << 3 << QString();
        // Pejling rv. 359°, 3° west: Pejling mv. 002°; Pejling dv. 358° gives +4°.
        QTest::addRow("past north") << 359 << -3 << 358 << 4 << 4 << QString();
        // Pejling mv. 106°, Pejling dv. 103°: +3°; without the variation −3° too.
        QTest::addRow("two slips, the subtraction named")
            << 100 << -6 << 103 << -3 << 3
            << QStringLiteral("Du har regnet Pejling dv. − Pejling mv.; deviationen er Pejling "
                              "mv. − Pejling dv., østlig positiv.");
    }

    void marksRow()
    {
        QFETCH(int, trueBearing);
        QFETCH(int, variation);
        QFETCH(int, compassBearing);
        QFETCH(int, answer);
        QFETCH(int, right);
        QFETCH(QString, mistake);

        SwingingTask task;
        task.trueBearing = trueBearing;
        task.variation = variation;
        // The heading is the same in all cases; the bearing is what varies.
        const SwingingRow row{45, compassBearing};
        const SwingingRowMark mark = MarkSwingingRow(task, row, answer);
        QCOMPARE(mark.right, right);
        QCOMPARE(mark.isRight, answer == right);
        QCOMPARE(QString::fromStdString(mark.mistake), mistake);
    }

    // The help's worked example: every row's deviation is the one the
    // program finds.
    void helpExample()
    {
        // The environment variable must name the directory that holds resources/help, or the file
        // will not be found and the test stops at the next check.
        QFile file(QDir(qEnvironmentVariable("STEVNARO_SOURCE_DIR"))
                       .filePath(QStringLiteral("resources/help/STEVNARO.HLP")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // The lazy group ends at the first closing table tag, so a later table is not drawn in.
        // The dot has to match line breaks too, as the rows may stand on separate lines.
        static const QRegularExpression example(
            QStringLiteral("<table class=\"swinging-example\" data-true=\"(\\d+)\" "
                           "data-variation=\"([-\\d]+)\"[^>]*>(.*?)</table>"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = example.match(html);
        QVERIFY(match.hasMatch());
        SwingingTask task;
        task.trueBearing = match.captured(1).toInt();
        task.variation = SignedNumber(match.captured(2));
        // Captures heading, compass bearing and deviation. A row with other markup simply fails to
        // match, which is why the rows are counted.
        static const QRegularExpression row(QStringLiteral(
            "<td>(\\d{3})°</td><td>(\\d{3})°</td><td><span class=\"answer\">([+−]?\\d+)°</span>"));
        int rows = 0;
        for (const QRegularExpressionMatch& line : row.globalMatch(match.captured(3))) {
            const SwingingRow swung{line.captured(1).toInt(), line.captured(2).toInt()};
            QCOMPARE(RowDeviation(task, swung), SignedNumber(line.captured(3)));
            ++rows;
        }
        // One row for each 45° of heading. Without the count, a pattern that matched nothing would
        // pass.
        QCOMPARE(rows, 8);
    }

    void generatedRows()
    {
        // Fixed seeds give the same twenty tasks on each run.
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            const SwingingTask task = GenerateSwinging();
            QCOMPARE(task.rows.size(), std::size_t{8});
            // A variation of 0 would make forgetting it no slip at all.
            QVERIFY(task.variation != 0 && std::abs(task.variation) <= 15);
            for (std::size_t i = 0; i < task.rows.size(); ++i) {
                // The headings run 0, 45, 90 and on to 315 in order.
                QCOMPARE(task.rows[i].heading, static_cast<int>(45 * i));
                // The tables the generator draws stay within 8° either way.
                QVERIFY(std::abs(RowDeviation(task, task.rows[i])) <= 8);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSwinging)
#include "test_swinging.moc"
