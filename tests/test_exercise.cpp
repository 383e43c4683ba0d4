// Exercise generation: compass points, the answer rule of each family,
// the ranges and invariants of many seeded draws, and the order of draws.
#include "exercise/CompassPoint.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseTexts.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <QTest>

class TestExercise : public QObject
{
    Q_OBJECT
private slots:
    void compassPointToBearing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bearing");
        QTest::addRow("north") << QStringLiteral("N") << 0;
        QTest::addRow("lower-case north-west") << QStringLiteral("nv") << 315;
        QTest::addRow("mixed-case north-east") << QStringLiteral("Nø") << 45;
        QTest::addRow("lower-case east") << QStringLiteral("ø") << 90;
        QTest::addRow("south-east") << QStringLiteral("SØ") << 135;
        QTest::addRow("south-west") << QStringLiteral("sv") << 225;
        QTest::addRow("unknown") << QStringLiteral("X") << -1;
        QTest::addRow("empty") << QString() << -1;
        QTest::addRow("leading space") << QStringLiteral(" N") << -1;
        QTest::addRow("trailing space") << QStringLiteral("S ") << -1;
        QTest::addRow("O for Ø") << QStringLiteral("NO") << -1;
    }
    void compassPointToBearing()
    {
        QFETCH(QString, name);
        QFETCH(int, bearing);
        QCOMPARE(CompassPointToBearing(name), bearing);
    }

    void randomCompassPointCoversTheTable()
    {
        SeedRandom(7);
        QSet<int> bearings;
        for (int i = 0; i < 400; ++i) {
            const int bearing = CompassPointToBearing(RandomCompassPoint());
            QVERIFY(bearing >= 0 && bearing % 45 == 0);
            bearings.insert(bearing);
        }
        QCOMPARE(bearings.size(), 8);
    }

    void answerRule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("factorAngle");
        QTest::addColumn<int>("correction");
        QTest::addColumn<bool>("minusIsRight");
        QTest::addColumn<int>("rightCourse");
        QTest::addRow("current NØ, chart to compass") << 0 << 123 << 45 << 7 << false << 130;
        QTest::addRow("current NØ, compass to chart") << 1 << 123 << 45 << 7 << true << 116;
        QTest::addRow("current to starboard, chart to compass") << 0 << 10 << 90 << 5 << true << 5;
        QTest::addRow("current to starboard, compass to chart")
            << 1 << 10 << 90 << 5 << false << 15;
        QTest::addRow("leeway drift to port, type 2") << 2 << 100 << 0 << 4 << false << 104;
        QTest::addRow("leeway drift to port, type 3") << 3 << 100 << 0 << 4 << true << 96;
        QTest::addRow("variation west 12, type 4") << 4 << 100 << -12 << 12 << false << 112;
        QTest::addRow("variation west 12, type 5") << 5 << 100 << -12 << 12 << true << 88;
        QTest::addRow("variation east 12, type 4") << 4 << 100 << 12 << 12 << true << 88;
        QTest::addRow("variation east 12, type 5") << 5 << 100 << 12 << 12 << false << 112;
        QTest::addRow("deviation east, type 6") << 6 << 3 << 7 << 7 << true << 356;
        QTest::addRow("deviation east past north, type 7") << 7 << 355 << 10 << 10 << false << 5;
    }
    void answerRule()
    {
        QFETCH(int, type);
        QFETCH(int, course);
        QFETCH(int, factorAngle);
        QFETCH(int, correction);
        QFETCH(bool, minusIsRight);
        QFETCH(int, rightCourse);
        QCOMPARE(MinusIsRight(static_cast<ExerciseType>(type), course, factorAngle), minusIsRight);
        ExerciseState exercise;
        exercise.FGivenCourse = course;
        exercise.FCorrection = correction;
        SetRightAnswer(exercise, minusIsRight);
        QCOMPARE(exercise.FRightCourse, rightCourse);
    }

    void seededDrawsKeepTheirRanges_data()
    {
        QTest::addColumn<int>("type");
        for (int type = 0; type < 8; ++type)
            QTest::addRow("type %d", type) << type;
    }
    void seededDrawsKeepTheirRanges()
    {
        QFETCH(int, type);
        SeedRandom(static_cast<std::uint32_t>(1000 + type));
        const ExerciseFamily family = FamilyOf(static_cast<ExerciseType>(type));
        QSet<bool> sides;
        for (int i = 0; i < 3000; ++i) {
            ExerciseState exercise;
            exercise.FExerciseType = static_cast<ExerciseType>(type);
            GenerateExercise(exercise);

            QCOMPARE(exercise.FExerciseType, static_cast<ExerciseType>(type));
            const int maximum = family == ExerciseFamily::Variation ? 40 : 10;
            QVERIFY(exercise.FCorrection >= 1 && exercise.FCorrection <= maximum);
            QVERIFY(exercise.FRightCourse >= 0 && exercise.FRightCourse <= 359);
            const int expected = exercise.FMinusIsRight
                                     ? NormalizeAngle(exercise.FGivenCourse - exercise.FCorrection)
                                     : NormalizeAngle(exercise.FGivenCourse + exercise.FCorrection);
            QCOMPARE(exercise.FRightCourse, expected);
            sides.insert(exercise.FMinusIsRight);

            switch (family) {
            case ExerciseFamily::Current: {
                QVERIFY(exercise.FGivenCourse >= 1 && exercise.FGivenCourse <= 359);
                QCOMPARE(exercise.FFactorAngle, CompassPointToBearing(exercise.FFactorText));
                const int rel = NormalizeAngle(exercise.FGivenCourse - exercise.FFactorAngle);
                QVERIFY(rel != 0 && rel != 180);
                break;
            }
            case ExerciseFamily::Leeway: {
                QVERIFY(exercise.FGivenCourse >= 0 && exercise.FGivenCourse <= 359);
                QCOMPARE(exercise.FFactorAngle,
                         NormalizeAngle(CompassPointToBearing(exercise.FFactorText) + 180));
                const int rel = NormalizeAngle(exercise.FGivenCourse - exercise.FFactorAngle);
                QVERIFY(rel >= 91 && rel <= 269 && rel != 180);
                break;
            }
            case ExerciseFamily::Variation:
            case ExerciseFamily::Deviation:
                QVERIFY(exercise.FGivenCourse >= 1 && exercise.FGivenCourse <= 359);
                if (exercise.FFactorText == QStringLiteral("ø."))
                    QCOMPARE(exercise.FFactorAngle, exercise.FCorrection);
                else
                    QCOMPARE(exercise.FFactorAngle, -exercise.FCorrection);
                QVERIFY(exercise.FFactorText == QStringLiteral("ø.") ||
                        exercise.FFactorText == QStringLiteral("v."));
                break;
            }
        }
        QCOMPARE(sides.size(), 2);
    }

    // The generators consume the generator in a fixed order; replaying the
    // same seed by hand must give the same exercise.
    void drawOrder_data()
    {
        QTest::addColumn<int>("type");
        for (int type = 0; type < 8; ++type)
            QTest::addRow("type %d", type) << type;
    }
    void drawOrder()
    {
        QFETCH(int, type);
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            SeedRandom(seed);
            ExerciseState exercise;
            exercise.FExerciseType = static_cast<ExerciseType>(type);
            GenerateExercise(exercise);

            SeedRandom(seed);
            int course = 0;
            int correction = 0;
            int factorAngle = 0;
            switch (FamilyOf(exercise.FExerciseType)) {
            case ExerciseFamily::Current:
                factorAngle = Random(8) * 45;
                do {
                    course = Random(359) + 1;
                } while (course == factorAngle || course == NormalizeAngle(factorAngle + 180));
                correction = Random(10) + 1;
                break;
            case ExerciseFamily::Leeway:
                factorAngle = NormalizeAngle(Random(8) * 45 + 180);
                do {
                    course = NormalizeAngle(factorAngle + Random(179) + 91);
                } while (course == NormalizeAngle(factorAngle + 180));
                correction = Random(10) + 1;
                break;
            case ExerciseFamily::Variation:
            case ExerciseFamily::Deviation: {
                course = Random(359) + 1;
                correction =
                    Random(FamilyOf(exercise.FExerciseType) == ExerciseFamily::Variation ? 40
                                                                                         : 10) +
                    1;
                factorAngle = Random(2) == 1 ? correction : -correction;
                break;
            }
            }
            QCOMPARE(exercise.FGivenCourse, course);
            QCOMPARE(exercise.FCorrection, correction);
            QCOMPARE(exercise.FFactorAngle, factorAngle);
        }
    }

    void leewayCanGiveCourseZero()
    {
        // Unlike the other families, leeway may pose course 0, e.g. with
        // the wind from NØ.
        bool courseZero = false;
        for (std::uint32_t seed = 0; seed < 200000 && !courseZero; ++seed) {
            SeedRandom(seed);
            ExerciseState exercise;
            exercise.FExerciseType = 2;
            GenerateExercise(exercise);
            courseZero = exercise.FGivenCourse == 0;
        }
        QVERIFY(courseZero);
    }

    void panelTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("factorText");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("givenName");
        QTest::addColumn<QString>("rightName");
        QTest::addColumn<QString>("factor");
        QTest::addRow("0") << 0 << "NØ"
                           << "Strøm"
                           << "Beh.K.rv."
                           << "Sejl.K.rv."
                           << "Strøm(NØ)";
        QTest::addRow("1") << 1 << "N"
                           << "Strøm"
                           << "Sejl.K.rv."
                           << "Beh.K.rv."
                           << "Strøm(N)";
        QTest::addRow("2") << 2 << "SV"
                           << "Afdrift"
                           << "Sejl.K.rv."
                           << "St.K.rv."
                           << "Afdr.(SV)";
        QTest::addRow("3") << 3 << "Ø"
                           << "Afdrift"
                           << "St.K.rv."
                           << "Sejl.K.rv."
                           << "Afdr.(Ø)";
        QTest::addRow("4") << 4 << "ø."
                           << "Misvisning"
                           << "St.K.rv."
                           << "St.K.mv."
                           << "mv.ø.";
        QTest::addRow("5") << 5 << "v."
                           << "Misvisning"
                           << "St.K.mv."
                           << "St.K.rv."
                           << "mv.v.";
        QTest::addRow("6") << 6 << "ø."
                           << "Deviation"
                           << "St.K.mv."
                           << "St.K.dv."
                           << "dv.ø.";
        QTest::addRow("7") << 7 << "v."
                           << "Deviation"
                           << "St.K.dv."
                           << "St.K.mv."
                           << "dv.v.";
    }
    void panelTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, factorText);
        ExerciseState exercise;
        exercise.FExerciseType = static_cast<ExerciseType>(type);
        exercise.FFactorText = factorText;
        const ExerciseTexts texts = TextsFor(exercise);
        QTEST(texts.task, "task");
        QTEST(texts.givenName, "givenName");
        QTEST(texts.rightName, "rightName");
        QTEST(texts.factor, "factor");
    }

    void buttonCaptions_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("correction");
        QTest::addColumn<bool>("minusIsRight");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("right");
        QTest::addRow("minus wraps below north") << 3 << 7 << true << "356"
                                                 << "10"
                                                 << "356";
        QTest::addRow("plus wraps past north") << 355 << 10 << false << "345"
                                               << "5"
                                               << "5";
        QTest::addRow("leeway course 0") << 0 << 3 << true << "357"
                                         << "3"
                                         << "357";
    }
    void buttonCaptions()
    {
        QFETCH(int, course);
        QFETCH(int, correction);
        QFETCH(bool, minusIsRight);
        ExerciseState exercise;
        exercise.FGivenCourse = course;
        exercise.FCorrection = correction;
        exercise.FMinusIsRight = minusIsRight;
        const ExerciseTexts texts = TextsFor(exercise);
        QTEST(texts.minusCaption, "minus");
        QTEST(texts.plusCaption, "plus");
        QTEST(texts.rightValue, "right");
    }
};

QTEST_GUILESS_MAIN(TestExercise)
#include "test_exercise.moc"
