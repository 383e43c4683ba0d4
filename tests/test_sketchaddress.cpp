// The help file's figure addresses: the exercise each describes, whatever
// an editor of the help file writes, and the answer drawn only when asked.
#include "helpers/RecordingCanvas.h"
#include "sketch/SketchAddress.h"

#include <QTest>

// Feeds query strings to SketchFromAddress and checks the exercise and answered flag that come
// out, then draws such a sketch on a recording canvas to see whether the answer shows. The table
// rows hold mostly malformed input, and the expected result there is a default of 0 or false for
// the affected key, with the other keys still read.
class TestSketchAddress : public QObject
{
    Q_OBJECT

private slots:
    void readsTheExercise_data();
    void readsTheExercise();
    void answerOnlyWhenAnswered();
};

void TestSketchAddress::readsTheExercise_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("course");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("answered");

    QTest::addRow("as the help file writes it")
        << QStringLiteral("type=0&course=123&factor=45&right=130&answered=1") << 0 << 123 << 45
        << 130 << true;
    QTest::addRow("any order, not answered")
        << QStringLiteral("answered=0&right=255&factor=0&course=250&type=1") << 1 << 250 << 0 << 255
        << false;
    QTest::addRow("missing keys are 0") << QStringLiteral("type=6") << 6 << 0 << 0 << 0 << false;
    QTest::addRow("empty") << QStringLiteral("") << 0 << 0 << 0 << 0 << false;
    QTest::addRow("the first of a repeated key")
        << QStringLiteral("course=10&course=20") << 0 << 10 << 0 << 0 << false;
    QTest::addRow("signs and spaces around a number")
        << QStringLiteral("course= +45 &factor=-30&right=  7") << 0 << 45 << -30 << 7 << false;
    // The remainder after division by 360 takes the sign of the number: 725 gives 5, -370 gives
    // -10 and 360 gives 0.
    QTest::addRow("within one turn, keeping the sign")
        << QStringLiteral("course=725&factor=-370&right=360") << 0 << 5 << -10 << 0 << false;
    // 2147483520 is the largest multiple of 360 in range, which leaves -128 and 127 at the two
    // ends.
    QTest::addRow("the int's ends")
        << QStringLiteral("course=-2147483648&factor=2147483647") << 0 << -128 << 127 << 0 << false;
    // One step further must neither clamp nor wrap: either would leave 127 or -128 here instead of
    // 0.
    QTest::addRow("past the int's ends is 0")
        << QStringLiteral("course=-2147483649&factor=2147483648&right=99999999999999999999") << 0
        << 0 << 0 << 0 << false;
    QTest::addRow("a tab is no space") << QStringLiteral("course=\t7") << 0 << 0 << 0 << 0 << false;
    // The whole value has to parse; a leading part is not enough, or 4.5 would give 4 and 1e3
    // would give 1.
    QTest::addRow("not a whole number is 0")
        << QStringLiteral("course=4.5&factor=0x10&right=1e3&type=two") << 0 << 0 << 0 << 0 << false;
    QTest::addRow("a negative type is 0") << QStringLiteral("type=-3") << 0 << 0 << 0 << 0 << false;
    QTest::addRow("a key without a value")
        << QStringLiteral("type&course=12&answered") << 0 << 12 << 0 << 0 << false;
    QTest::addRow("answered is only 1")
        << QStringLiteral("answered=yes") << 0 << 0 << 0 << 0 << false;
    // Spaces are tolerated around a number but not in a key, so "course " is a different key from
    // "course".
    QTest::addRow("a key is matched whole")
        << QStringLiteral("xtype=5&types=4&course =8") << 0 << 0 << 0 << 0 << false;
}

void TestSketchAddress::readsTheExercise()
{
    QFETCH(QString, query);
    const HelpSketch sketch = SketchFromAddress(query.toStdString());
    // The column holds an int, and QTEST needs both sides to have the same type, hence the cast.
    QTEST(static_cast<int>(sketch.exercise.FExerciseType), "type");
    QTEST(sketch.exercise.FGivenCourse, "course");
    QTEST(sketch.exercise.FFactorAngle, "factor");
    QTEST(sketch.exercise.FRightCourse, "right");
    QTEST(sketch.answered, "answered");
}

void TestSketchAddress::answerOnlyWhenAnswered()
{
    const TColor red(255, 0, 0);
    // Every call draws on a new canvas, so the counts of the two queries cannot mix.
    const auto redLines = [&](const char* query) {
        TRecordingCanvas canvas;
        DrawHelpSketch(canvas, SketchFromAddress(query));
        return std::count_if(canvas.drawings.cbegin(), canvas.drawings.cend(),
                             [&](const TDrawing& drawing) { return drawing.color == red; });
    };
    // Both queries describe the same exercise and differ only in answered, so the red comes from
    // the answer. The second check also keeps the first from passing merely because nothing is
    // ever drawn in this exact red.
    QCOMPARE(redLines("type=0&course=123&factor=45&right=130&answered=0"), 0);
    QVERIFY(redLines("type=0&course=123&factor=45&right=130&answered=1") > 0);
}

QTEST_GUILESS_MAIN(TestSketchAddress)
#include "test_sketchaddress.moc"
