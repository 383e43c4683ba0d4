// Judging an answer: the buttons and a typed course follow one rule.
#include "exercise/ExerciseGenerator.h"
#include "exercise/StudentAnswer.h"
#include "helpers/CoreTexts.h"
#include "support/Random.h"

#include <QTest>

// Checks that an answer is judged by the course it stands for, whether typed or given by a button.
// The table rows feed typed courses through JudgeAnswer and compare the stored course, the verdict
// and the mode. The button test draws seeded exercises and compares ButtonAnswer for both sides
// with the side the generator marked as right. A last table checks the sentence that repeats the
// answer with three digits.
class TestStudentAnswer : public QObject
{
    Q_OBJECT

private slots:
    void typedCourse_data();
    void typedCourse();
    void buttonsKeepTheirSides();
    void answeredLine_data();
    void answeredLine();
};

void TestStudentAnswer::typedCourse_data()
{
    QTest::addColumn<int>("rightCourse");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("course");
    QTest::addColumn<bool>("right");

    QTest::addRow("the right course") << 130 << 130 << 130 << true;
    QTest::addRow("the other candidate") << 130 << 116 << 116 << false;
    QTest::addRow("no candidate at all") << 130 << 200 << 200 << false;
    QTest::addRow("one degree off") << 130 << 131 << 131 << false;
    // The typed 360 is expected back as course 0, so it matches a right course of 0.
    QTest::addRow("north typed as 360") << 0 << 360 << 0 << true;
    QTest::addRow("north typed as 0") << 0 << 0 << 0 << true;
    // Here 360 becomes 0 as well, and 0 differs from 359 although the two lie one degree apart.
    QTest::addRow("360 is not 359") << 359 << 360 << 0 << false;
}

void TestStudentAnswer::typedCourse()
{
    QFETCH(int, rightCourse);
    QFETCH(int, typed);

    ExerciseState exercise;
    exercise.FRightCourse = rightCourse;
    const StudentAnswer answer = JudgeAnswer(exercise, typed, AnswerMode::Typed);
    QTEST(answer.course, "course");
    QTEST(answer.right, "right");
    QCOMPARE(answer.mode, AnswerMode::Typed);
}

// The buttons judged by the course they carry give the verdict of the side
// the generator chose, for every type, both ways round north.
void TestStudentAnswer::buttonsKeepTheirSides()
{
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type) {
        // A fixed seed for each type makes a failing exercise come back on the next run.
        SeedRandom(4000 + type);
        for (int i = 0; i < 500; ++i) {
            ExerciseState exercise;
            exercise.FExerciseType = type;
            GenerateExercise(exercise);
            const StudentAnswer minus = ButtonAnswer(exercise, true);
            const StudentAnswer plus = ButtonAnswer(exercise, false);
            QCOMPARE(minus.right, exercise.FMinusIsRight);
            QCOMPARE(plus.right, !exercise.FMinusIsRight);
            QCOMPARE(minus.mode, AnswerMode::Buttons);
            // The difference wraps round north: from 10° with a correction of 15° the minus course
            // is 355°, and (355 - 10 + 720) % 360 = 345 = 360 - 15.
            QCOMPARE((minus.course - exercise.FGivenCourse + 720) % 360,
                     360 - exercise.FCorrection);
            // Likewise the plus course is 25°, and (25 - 10 + 360) % 360 = 15.
            QCOMPARE((plus.course - exercise.FGivenCourse + 360) % 360, exercise.FCorrection);
        }
    }
}

void TestStudentAnswer::answeredLine_data()
{
    QTest::addColumn<int>("course");
    QTest::addColumn<QString>("line");

    QTest::addRow("three digits") << 255 << QStringLiteral("Du svarede 255°.");
    QTest::addRow("two digits") << 45 << QStringLiteral("Du svarede 045°.");
    QTest::addRow("north") << 0 << QStringLiteral("Du svarede 000°.");
}

void TestStudentAnswer::answeredLine()
{
    QFETCH(int, course);

    ExerciseState exercise;
    QTEST(AsQString(AnsweredLine(JudgeAnswer(exercise, course, AnswerMode::Typed))), "line");
}

QTEST_GUILESS_MAIN(TestStudentAnswer)
#include "test_studentanswer.moc"
