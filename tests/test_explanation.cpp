// The worked explanation shown after an answer: the rule for each type on
// both sides of it, and the arithmetic.
#include "exercise/ExerciseGenerator.h"
#include "exercise/Explanation.h"
#include "helpers/CoreTexts.h"

#include <QTest>

// Runs one table of exercises through the core code and compares the explanation text line by
// line. Each row gives a type number, a course, a factor angle and a correction, and the test
// builds an exercise state from them. The answer is worked out by the same two calls that the help
// tests use, so the sign in the expected arithmetic comes from the rule and not from the table.
// Even type numbers go from chart to compass and odd ones the other way, so neighbouring rows
// often differ only in sign.
class TestExplanation : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with explanation() by the _data suffix. Values in a row are matched to
    // columns by position, and QFETCH finds them by column name.
    void explanation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("course");
        // For types 0 to 3 this is a bearing the ship is set towards. For types 4 to 7 it is a
        // signed angle, positive for east and negative for west.
        QTest::addColumn<int>("factorAngle");
        // A size without sign, also where the factor angle is negative.
        QTest::addColumn<int>("correction");
        QTest::addColumn<QStringList>("lines");

        // Bearing 45 lies 78° to the left of course 123, so the set is to port and steering
        // against it adds: 123 + 7 = 130.
        QTest::addRow("current to port, chart to compass")
            << 0 << 123 << 45 << 7
            << QStringList{"Strømmen sætter mod bagbord: hold op mod strømmen.",
                           "Sejl.K.rv. = 123° + 7° = 130°"};
        QTest::addRow("current to starboard, chart to compass")
            << 0 << 10 << 90 << 5
            << QStringList{"Strømmen sætter mod styrbord: hold op mod strømmen.",
                           "Sejl.K.rv. = 010° − 5° = 005°"};
        QTest::addRow("current to port, compass to chart")
            << 1 << 123 << 45 << 7
            << QStringList{"Strømmen sætter mod bagbord: skibet følger med strømmen.",
                           "Beh.K.rv. = 123° − 7° = 116°"};
        // Bearing 90 is 95° to the right of 355. The sum 365 passes north, so the turn taken off
        // must appear as a step of its own.
        QTest::addRow("current to starboard, compass to chart, past north")
            << 1 << 355 << 90 << 10
            << QStringList{"Strømmen sætter mod styrbord: skibet følger med strømmen.",
                           "Beh.K.rv. = 355° + 10° − 360° = 005°"};
        QTest::addRow("leeway to port, chart to compass")
            << 2 << 100 << 0 << 4
            << QStringList{
                   "Vinden kommer ind om styrbord og driver skibet mod bagbord: styr op i vinden.",
                   "St.K.rv. = 100° + 4° = 104°"};
        QTest::addRow("leeway to starboard, chart to compass")
            << 2 << 260 << 0 << 4
            << QStringList{
                   "Vinden kommer ind om bagbord og driver skibet mod styrbord: styr op i vinden.",
                   "St.K.rv. = 260° − 4° = 256°"};
        QTest::addRow("leeway to port, compass to chart")
            << 3 << 100 << 0 << 4
            << QStringList{"Vinden kommer ind om styrbord og driver skibet mod bagbord: skibet "
                           "følger afdriften.",
                           "Sejl.K.rv. = 100° − 4° = 096°"};
        QTest::addRow("leeway to starboard, compass to chart")
            << 3 << 260 << 0 << 4
            << QStringList{"Vinden kommer ind om bagbord og driver skibet mod styrbord: skibet "
                           "følger afdriften.",
                           "Sejl.K.rv. = 260° + 4° = 264°"};
        QTest::addRow("variation east, chart to compass")
            << 4 << 100 << 12 << 12
            << QStringList{"Misvisningen er 12° østlig (+).",
                           "Fra søkort mod kompas bruges modsat fortegn.",
                           "St.K.mv. = 100° − 12° = 088°"};
        QTest::addRow("variation west, chart to compass")
            << 4 << 100 << -12 << 12
            << QStringList{"Misvisningen er 12° vestlig (−).",
                           "Fra søkort mod kompas bruges modsat fortegn.",
                           "St.K.mv. = 100° + 12° = 112°"};
        QTest::addRow("variation east, compass to chart")
            << 5 << 100 << 12 << 12
            << QStringList{"Misvisningen er 12° østlig (+).",
                           "Fra kompas mod søkort bruges samme fortegn.",
                           "St.K.rv. = 100° + 12° = 112°"};
        // 3 − 7 = −4, so a full turn is added to reach 356. Courses are padded to three digits,
        // while corrections are not.
        QTest::addRow("variation west, compass to chart, below north")
            << 5 << 3 << -7 << 7
            << QStringList{"Misvisningen er 7° vestlig (−).",
                           "Fra kompas mod søkort bruges samme fortegn.",
                           "St.K.rv. = 003° − 7° + 360° = 356°"};
        QTest::addRow("deviation east, chart to compass")
            << 6 << 50 << 3 << 3
            << QStringList{"Deviationen er 3° østlig (+).",
                           "Fra søkort mod kompas bruges modsat fortegn.",
                           "St.K.dv. = 050° − 3° = 047°"};
        QTest::addRow("deviation west, compass to chart")
            << 7 << 50 << -3 << 3
            << QStringList{"Deviationen er 3° vestlig (−).",
                           "Fra kompas mod søkort bruges samme fortegn.",
                           "St.K.mv. = 050° − 3° = 047°"};
        // Outside 0..7 there is no family, so no rule of any family either.
        QTest::addRow("no type: 8") << 8 << 123 << 45 << 7 << QStringList{};
        QTest::addRow("no type: 9") << 9 << 123 << 45 << 7 << QStringList{};
        QTest::addRow("no type: large") << 1000001 << 123 << 45 << 7 << QStringList{};
        // The empty list asks for no lines at all, not for one blank line.
        QTest::addRow("no type: minus one") << -1 << 123 << 45 << 7 << QStringList{};
    }
    void explanation()
    {
        QFETCH(int, type);
        QFETCH(int, course);
        QFETCH(int, factorAngle);
        QFETCH(int, correction);
        ExerciseState exercise;
        exercise.FExerciseType = static_cast<ExerciseType>(type);
        exercise.FGivenCourse = course;
        exercise.FFactorAngle = factorAngle;
        exercise.FCorrection = correction;
        // The fields must be set first, since the answer is derived from the state.
        SetRightAnswer(exercise, MinusIsRight(exercise.FExerciseType, course, factorAngle));
        QTEST(AsQStringList(ExplanationFor(exercise)), "lines");
    }
};

QTEST_GUILESS_MAIN(TestExplanation)
#include "test_explanation.moc"
