// Exercise generation: compass points, the answer rule of each family,
// the ranges and invariants of many seeded draws, the exercise that given
// draws make, and the family and help topic of every type number.
#include "exercise/CompassPoint.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseTexts.h"
#include "exercise/Explanation.h"
#include "exercise/HelpTopics.h"
#include "helpers/CoreTexts.h"
#include "helpers/RecordingCanvas.h"
#include "helpers/ScriptedRandom.h"
#include "sketch/ExerciseSketch.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <QTest>

// Checks the exercise rules from their parts up to whole exercises. The compass points and the
// plus-or-minus rule come first, then GenerateExercise, once over thousands of seeded draws for
// its ranges and once with scripted draws for exact results, and last the texts and drawings made
// from an ExerciseState. That state carries everything between the calls: the type has to be set
// before generating, and the other fields are filled from the draws. Even types go from chart to
// compass and odd types back, so for equal values their answers take opposite signs.
class TestExercise : public QObject
{
    Q_OBJECT
private slots:
    // The name must match as a whole, with −1 for one not found. Case is ignored for Ø too, which
    // takes two bytes in UTF-8, so lowering ASCII letters alone would not find "ø". Spaces are not
    // trimmed, and O does not stand in for Ø.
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
        QCOMPARE(CompassPointToBearing(name.toStdString()), bearing);
    }

    // With eight points, 400 even draws would miss one with a chance far below one in a billion,
    // and the fixed seed makes each run the same. The check for bearing >= 0 rejects the −1 of a
    // name the lookup does not know.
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
        // Course minus factor angle tells the side: 123 − 45 = 78 lies in 1..179, so the current
        // sets to port and the correction is added, 123 + 7 = 130.
        QTest::addRow("current NØ, chart to compass") << 0 << 123 << 45 << 7 << false << 130;
        QTest::addRow("current NØ, compass to chart") << 1 << 123 << 45 << 7 << true << 116;
        // 10 − 90 = −80, which is 280 and above 180: the current sets to starboard, so the
        // correction is taken off, 10 − 5 = 5.
        QTest::addRow("current to starboard, chart to compass") << 0 << 10 << 90 << 5 << true << 5;
        QTest::addRow("current to starboard, compass to chart")
            << 1 << 10 << 90 << 5 << false << 15;
        // For leeway the factor angle is the direction of the drift, not where the wind comes
        // from, so the rule for current applies unchanged.
        QTest::addRow("leeway drift to port, type 2") << 2 << 100 << 0 << 4 << false << 104;
        QTest::addRow("leeway drift to port, type 3") << 3 << 100 << 0 << 4 << true << 96;
        // For variation and deviation the sign of the factor angle decides, negative for west.
        // Going to compass, west is added, 100 + 12 = 112; going back it is taken off, 100 − 12 =
        // 88.
        QTest::addRow("variation west 12, type 4") << 4 << 100 << -12 << 12 << false << 112;
        QTest::addRow("variation west 12, type 5") << 5 << 100 << -12 << 12 << true << 88;
        QTest::addRow("variation east 12, type 4") << 4 << 100 << 12 << 12 << true << 88;
        QTest::addRow("variation east 12, type 5") << 5 << 100 << 12 << 12 << false << 112;
        // The result is wrapped into 0..359: 3 − 7 = −4 becomes 356.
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
        // SetRightAnswer works from the given course and the correction, so both must be in place
        // before the call.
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
        // Each type has its own fixed seed, so a failing row repeats the same draws when it is run
        // alone.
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
            // Worked out again from the other fields, so the stored right course cannot drift away
            // from the flag, the given course and the correction.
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
                // With the current dead astern or dead ahead it sets to neither side, and neither
                // plus nor minus would be right. Such courses must not come out of the generator.
                QVERIFY(rel != 0 && rel != 180);
                break;
            }
            case ExerciseFamily::Leeway: {
                QVERIFY(exercise.FGivenCourse >= 0 && exercise.FGivenCourse <= 359);
                // The text names where the wind comes from, while the angle is where it pushes:
                // wind from S gives 180 + 180 = 360, which is 0.
                QCOMPARE(exercise.FFactorAngle,
                         NormalizeAngle(CompassPointToBearing(exercise.FFactorText) + 180));
                const int rel = NormalizeAngle(exercise.FGivenCourse - exercise.FFactorAngle);
                // Measured from downwind, 91..269 keeps the course within 89° of the wind's eye.
                // 180 is straight into the wind, where the drift has no side.
                QVERIFY(rel >= 91 && rel <= 269 && rel != 180);
                break;
            }
            case ExerciseFamily::Variation:
            case ExerciseFamily::Deviation:
                QVERIFY(exercise.FGivenCourse >= 1 && exercise.FGivenCourse <= 359);
                // The letter and the sign must agree: "ø." goes with a positive angle, another
                // text with a negative one. The check after this narrows that other text to "v.".
                if (exercise.FFactorText == "ø.")
                    QCOMPARE(exercise.FFactorAngle, exercise.FCorrection);
                else
                    QCOMPARE(exercise.FFactorAngle, -exercise.FCorrection);
                QVERIFY(exercise.FFactorText == "ø." || exercise.FFactorText == "v.");
                break;
            case ExerciseFamily::None:
                QFAIL("A type of 0..7 without a family");
            }
        }
        // Both signs must have occurred as the right answer, or a student could always press the
        // same button.
        QCOMPARE(sides.size(), 2);
    }

    // Given these draws, this exercise: the draws are asked for in the
    // order and with the bounds of the family, and each value lands where it
    // belongs.
    void drawsMakeTheExercise_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QString>("factorText");
        QTest::addColumn<int>("factorAngle");
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("correction");
        QTest::addColumn<bool>("minusIsRight");
        QTest::addColumn<int>("rightCourse");
        // Current: compass point, course, correction.
        QTest::addRow("current NØ, chart to compass")
            << 0 << QList<int>{1, 122, 6} << QList<int>{8, 359, 10} << "NØ" << 45 << 123 << 7
            << false << 130;
        QTest::addRow("current NØ, compass to chart")
            << 1 << QList<int>{1, 122, 6} << QList<int>{8, 359, 10} << "NØ" << 45 << 123 << 7
            << true << 116;
        // Draws 89 and 269 give courses 90 and 270, with and against a current setting Ø. The
        // course alone is drawn again, as the three bounds of 359 show; the compass point stays.
        // The next draw, 99, gives course 100.
        QTest::addRow("current Ø, courses with and against it drawn again")
            << 0 << QList<int>{2, 89, 269, 99, 0} << QList<int>{8, 359, 359, 359, 10} << "Ø" << 90
            << 100 << 1 << false << 101;
        // 179 gives course 180, straight against N, and is drawn again. 358 then gives 359, and
        // 359 + 4 = 363 wraps to 3.
        QTest::addRow("current N, course 180 drawn again, plus past north")
            << 1 << QList<int>{0, 179, 358, 3} << QList<int>{8, 359, 359, 10} << "N" << 0 << 359
            << 4 << false << 3;
        // Leeway: the wind's compass point, the course's offset from
        // downwind, correction.
        QTest::addRow("leeway wind from S, chart to compass")
            << 2 << QList<int>{4, 9, 3} << QList<int>{8, 179, 10} << "S" << 0 << 100 << 4 << false
            << 104;
        QTest::addRow("leeway wind from S, compass to chart")
            << 3 << QList<int>{4, 9, 3} << QList<int>{8, 179, 10} << "S" << 0 << 100 << 4 << true
            << 96;
        // Draw 89 gives offset 180, dead into the wind, and is refused. Draw 0 gives offset 91
        // from downwind 180, so the course is 271.
        QTest::addRow("leeway wind from N, dead ahead drawn again")
            << 2 << QList<int>{0, 89, 0, 9} << QList<int>{8, 179, 179, 10} << "N" << 180 << 271
            << 10 << false << 281;
        // Wind from NV blows towards 135, and 135 + 91 + 134 = 360 wraps to course 0.
        QTest::addRow("leeway wind from NV, course 0")
            << 3 << QList<int>{7, 134, 0} << QList<int>{8, 179, 10} << "NV" << 135 << 0 << 1
            << false << 1;
        // Variation and deviation: course, correction, east or west.
        QTest::addRow("variation west 12, chart to compass")
            << 4 << QList<int>{99, 11, 0} << QList<int>{359, 40, 2} << "v." << -12 << 100 << 12
            << false << 112;
        QTest::addRow("variation east 40, compass to chart")
            << 5 << QList<int>{2, 39, 1} << QList<int>{359, 40, 2} << "ø." << 40 << 3 << 40 << false
            << 43;
        QTest::addRow("deviation east 7, chart to compass, below north")
            << 6 << QList<int>{2, 6, 1} << QList<int>{359, 10, 2} << "ø." << 7 << 3 << 7 << true
            << 356;
        QTest::addRow("deviation west 10, compass to chart")
            << 7 << QList<int>{358, 9, 0} << QList<int>{359, 10, 2} << "v." << -10 << 359 << 10
            << true << 349;
    }
    void drawsMakeTheExercise()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, draws);
        // GenerateExercise is not handed a random source, so the scripted one must be in place
        // before the call and stay alive through it.
        ScriptedRandom random(draws);
        ExerciseState exercise;
        exercise.FExerciseType = static_cast<ExerciseType>(type);
        GenerateExercise(exercise);
        // The bounds show both how many draws were asked for and in which order, so a swapped or
        // extra draw fails even when the resulting values happen to fit.
        QTEST(random.bounds, "bounds");
        // Nothing may be left over: an exercise that stopped drawing early would leave scripted
        // values unused.
        QCOMPARE(random.Left(), 0);
        QCOMPARE(exercise.FExerciseType, static_cast<ExerciseType>(type));
        QTEST(AsQString(exercise.FFactorText), "factorText");
        QTEST(exercise.FFactorAngle, "factorAngle");
        QTEST(exercise.FGivenCourse, "course");
        QTEST(exercise.FCorrection, "correction");
        QTEST(exercise.FMinusIsRight, "minusIsRight");
        QTEST(exercise.FRightCourse, "rightCourse");
    }

    void familyOf_data()
    {
        QTest::addColumn<ExerciseType>("type");
        QTest::addColumn<ExerciseFamily>("family");
        // The help topic the family opens; none is the contents.
        QTest::addColumn<int>("helpTopic");
        // The type is unsigned, so −1 becomes its largest value and has to be caught as too large,
        // not as negative.
        QTest::addRow("minus one") << static_cast<ExerciseType>(-1) << ExerciseFamily::None << 0;
        // The u suffix is needed: a value streamed into a row must have exactly the type of its
        // column.
        QTest::addRow("0") << 0u << ExerciseFamily::Current << 4;
        QTest::addRow("1") << 1u << ExerciseFamily::Current << 4;
        QTest::addRow("2") << 2u << ExerciseFamily::Leeway << 5;
        QTest::addRow("3") << 3u << ExerciseFamily::Leeway << 5;
        QTest::addRow("4") << 4u << ExerciseFamily::Variation << 6;
        QTest::addRow("5") << 5u << ExerciseFamily::Variation << 6;
        QTest::addRow("6") << 6u << ExerciseFamily::Deviation << 7;
        QTest::addRow("7") << 7u << ExerciseFamily::Deviation << 7;
        QTest::addRow("8") << 8u << ExerciseFamily::None << 0;
        QTest::addRow("9") << 9u << ExerciseFamily::None << 0;
        // Guards against finding the family by a remainder, as 16 % 8 = 0 would make it a current
        // exercise.
        QTest::addRow("16, a multiple of eight") << 16u << ExerciseFamily::None << 0;
        QTest::addRow("large") << 1000001u << ExerciseFamily::None << 0;
    }
    void familyOf()
    {
        QFETCH(ExerciseType, type);
        QTEST(FamilyOf(type), "family");
        QTEST(HelpTopicOf(type), "helpTopic");
    }

    // A number that is no type draws nothing, writes nothing, names nothing
    // and sketches nothing.
    void noTypeMakesNoExercise_data()
    {
        QTest::addColumn<ExerciseType>("type");
        QTest::addRow("8") << 8u;
        QTest::addRow("large") << 1000001u;
        QTest::addRow("minus one") << static_cast<ExerciseType>(-1);
    }
    void noTypeMakesNoExercise()
    {
        QFETCH(ExerciseType, type);
        // Without scripted draws, the list of bounds stays empty as long as nothing is asked for.
        ScriptedRandom random;
        ExerciseState exercise;
        exercise.FExerciseType = type;
        // The fields hold a complete, plausible exercise beforehand, so a generator that cleared
        // or overwrote the checked ones would be noticed, and the empty texts and drawings below
        // must come from the type alone.
        exercise.FGivenCourse = 123;
        exercise.FFactorText = "NØ";
        exercise.FFactorAngle = 45;
        exercise.FCorrection = 7;
        exercise.FRightCourse = 130;
        GenerateExercise(exercise);
        QVERIFY(random.bounds.isEmpty());
        QCOMPARE(exercise.FGivenCourse, 123);
        QCOMPARE(exercise.FFactorText, std::string("NØ"));
        QCOMPARE(exercise.FRightCourse, 130);

        const ExerciseTexts texts = TextsFor(exercise);
        QVERIFY(texts.task.empty());
        QVERIFY(texts.factor.empty());
        QVERIFY(ExplanationFor(exercise).empty());
        TRecordingCanvas canvas;
        DrawSketch(canvas, exercise);
        DrawAnswer(canvas, exercise);
        QVERIFY(canvas.drawings.isEmpty());
    }

    void leewayCanGiveCourseZero()
    {
        // Unlike the other families, leeway may pose course 0, e.g. with
        // the wind from NØ.
        bool courseZero = false;
        // Course 0 needs an offset of 360 minus the downwind direction, within 91..269 and not
        // 180. That leaves wind from NØ (225 + 135) and NV (135 + 225), 2 of 8 points with one
        // offset in 178, or about one exercise in 712. The search stops at the first hit, so the
        // high limit costs time only when course 0 never comes.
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
        // An odd type swaps the two course names of the even type before it. Across the pairs the
        // names follow one chain, so the right name of types 0, 2 and 4 is the given name of the
        // type two higher.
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
        // The type and the factor text are enough for these four texts; the numbers stay at their
        // defaults.
        exercise.FFactorText = factorText.toStdString();
        const ExerciseTexts texts = TextsFor(exercise);
        QTEST(AsQString(texts.task), "task");
        QTEST(AsQString(texts.givenName), "givenName");
        QTEST(AsQString(texts.rightName), "rightName");
        QTEST(AsQString(texts.factor), "factor");
    }

    void buttonCaptions_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("correction");
        QTest::addColumn<bool>("minusIsRight");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("right");
        // Both captions are wrapped: 3 − 7 = −4 gives 356, and 3 + 7 gives 10. They carry no
        // leading zeros and no degree sign, unlike the form FormatCourse writes.
        QTest::addRow("minus wraps below north") << 3 << 7 << true << "356"
                                                 << "10"
                                                 << "356";
        // 355 + 10 = 365 wraps to 5, and since plus is right here, the right value repeats the
        // plus caption.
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
        // The right course is not filled in, so the right value has to follow from the flag, the
        // given course and the correction.
        exercise.FMinusIsRight = minusIsRight;
        const ExerciseTexts texts = TextsFor(exercise);
        QTEST(AsQString(texts.minusCaption), "minus");
        QTEST(AsQString(texts.plusCaption), "plus");
        QTEST(AsQString(texts.rightValue), "right");
    }
};

// No window system is needed, as the sketches here go into a recording canvas.
QTEST_GUILESS_MAIN(TestExercise)
#include "test_exercise.moc"
