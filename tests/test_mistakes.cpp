// Naming the mistake: for each common slip, the wrong value it gives and the
// message that names it; right values and unrelated wrong values named
// nothing; a value that fits two slips names the one first in the order
// sign or side, deviation at the bearing, wrong column, skipped step.
#include "exercise/ChainMistakes.h"
#include "exercise/Mistakes.h"

#include <QTest>

// Runs three table-driven tests of RecognizeMistake, each feeding it a StepFacts and a student's
// answer. The facts come from three sources: filled in by hand, built by ChainStepFacts from a
// chain, or built by TypedAnswerFacts from an exercise type. For each test Qt Test first calls the
// slot ending in _data and then runs the test slot once for every row added there. The first test
// compares both the kind and the message; the other two compare the message alone, an empty one
// meaning that nothing was named.
Q_DECLARE_METATYPE(StepFacts)
Q_DECLARE_METATYPE(Mistake)

namespace
{
// No sign or side is passed in: it is implied by from, right and the direction. 100 to 97 towards
// the compass means east variation, and the slip is the same correction turned the other way,
// 2·100 − 97 = 103. Fields not set here keep the defaults of StepFacts, so a row that needs a
// tolerance or table values sets them afterwards.
StepFacts Step(CorrectionKind kind, bool towardsCompass, const char* fromName, int from, int right)
{
    StepFacts facts;
    facts.kind = kind;
    facts.towardsCompass = towardsCompass;
    facts.fromName = fromName;
    facts.from = from;
    facts.right = right;
    return facts;
}

// Towards the chart: Pejling dv. 100° on St.K.dv. 040°, whose deviation +3°
// gives 103°.
StepFacts BearingStep(int atBearing, int wrongColumn)
{
    // Start and right value are fixed, so in every bearing row the sign slip is 2·100 − 103 = 97
    // and the skipped step is 100. The two parameters are the answers a student would get from the
    // two table slips, not deviations; rows pick them to stay apart from 97 and 100 or to collide
    // with them.
    StepFacts facts = Step(CorrectionKind::Deviation, false, "Pejling dv.", 100, 103);
    facts.atBearing = atBearing;
    facts.heading = 40;
    facts.wrongColumn = wrongColumn;
    // The table is entered with the ship's heading 040°, not with the bearing 100° the step starts
    // from, so the wrong-column message must print 040°.
    facts.columnCourse = 40;
    facts.rightColumnName = "St.K.dv.";
    facts.wrongColumnName = "St.K.mv.";
    return facts;
}

// Names the heading 040° that BearingStep sets. It is a plain char string with Danish letters, so
// the rows convert it with QString::fromUtf8.
const char* const Trap = "Deviationen afhænger af skibets kurs, ikke af pejlingens retning: brug "
                         "deviationen for St.K.dv. 040°.";
} // namespace

class TestMistakes : public QObject
{
    Q_OBJECT

private slots:
    void namesTheMistake_data()
    {
        // QFETCH looks columns up by name and needs the same type as here. StepFacts and Mistake
        // can be column types only because they are declared as metatypes above.
        QTest::addColumn<StepFacts>("facts");
        QTest::addColumn<int>("answer");
        QTest::addColumn<Mistake>("kind");
        QTest::addColumn<QString>("message");

        const auto variation = CorrectionKind::Variation;
        const auto deviation = CorrectionKind::Deviation;
        // With tolerance 1 the values 083° to 085° count as right, and the wrong-side value 096°
        // is matched within a degree too.
        StepFacts rounded = Step(CorrectionKind::Current, true, "Beh.K.rv.", 90, 84);
        rounded.tolerance = 1;
        // In a chain the course being corrected is itself the table entry, so from and
        // columnCourse are both 70. The other slips give 068° (sign) and 070° (skipped), which
        // leaves 071° to the wrong column alone.
        StepFacts chainTable = Step(deviation, true, "St.K.mv.", 70, 72);
        chainTable.wrongColumn = 71;
        chainTable.columnCourse = 70;
        chainTable.rightColumnName = "St.K.mv.";
        chainTable.wrongColumnName = "St.K.dv.";

        // St.K.rv. 100°, 3° east: 097°.
        QTest::addRow("east variation added towards the compass")
            << Step(variation, true, "St.K.rv.", 100, 97) << 103 << Mistake::WrongSign
            << QStringLiteral("Du har lagt rettelsen til; fra søkort mod kompas trækkes østlig "
                              "misvisning fra.");
        // The right value lies above the start on the way to the compass, so the deviation is
        // west; turned round, 2° gives 098°.
        QTest::addRow("west deviation subtracted towards the compass")
            << Step(deviation, true, "St.K.mv.", 100, 102) << 98 << Mistake::WrongSign
            << QStringLiteral("Du har trukket rettelsen fra; fra søkort mod kompas lægges vestlig "
                              "deviation til.");
        // The same rise from start to right value means east here, because the direction is
        // reversed. The wording therefore has to depend on direction and sign together.
        QTest::addRow("east deviation subtracted towards the chart")
            << Step(deviation, false, "St.K.dv.", 100, 104) << 96 << Mistake::WrongSign
            << QStringLiteral("Du har trukket rettelsen fra; fra kompas mod søkort lægges østlig "
                              "deviation til.");
        // St.K.mv. 001°, 2° west towards the chart: 359°; added gives 003°.
        QTest::addRow("sign past north")
            << Step(variation, false, "St.K.mv.", 1, 359) << 3 << Mistake::WrongSign
            << QStringLiteral("Du har lagt rettelsen til; fra kompas mod søkort trækkes vestlig "
                              "misvisning fra.");
        // Beh.K.rv. 090°, current setting to starboard: hold up to port, 085°.
        QTest::addRow("current to the wrong side")
            << Step(CorrectionKind::Current, true, "Beh.K.rv.", 90, 85) << 95 << Mistake::WrongSide
            << QStringLiteral("Du har rettet til den forkerte side: strømmen sætter mod styrbord, "
                              "så fra søkort mod kompas holdes op mod strømmen, mod bagbord.");
        // Going towards the chart the course moves with the current, so a rise from 090° to 096°
        // is a set to starboard. In the row before, a starboard set lowered the course instead.
        QTest::addRow("current followed to the wrong side")
            << Step(CorrectionKind::Current, false, "Sejl.K.rv.", 90, 96) << 84
            << Mistake::WrongSide
            << QStringLiteral("Du har rettet til den forkerte side: strømmen sætter mod styrbord, "
                              "og fra kompas mod søkort følger skibet med strømmen, mod styrbord.");
        // Steering 5° up to starboard means that the wind pushes to port, so the message names
        // opposite sides for the drift and for the correction.
        QTest::addRow("leeway to the wrong side")
            << Step(CorrectionKind::Leeway, true, "Sejl.K.rv.", 200, 205) << 195
            << Mistake::WrongSide
            << QStringLiteral("Du har rettet til den forkerte side: vinden driver skibet mod "
                              "bagbord, så fra søkort mod kompas styres op i vinden, mod "
                              "styrbord.");
        QTest::addRow("leeway followed to the wrong side")
            << Step(CorrectionKind::Leeway, false, "St.K.rv.", 90, 95) << 85 << Mistake::WrongSide
            << QStringLiteral("Du har rettet til den forkerte side: vinden driver skibet mod "
                              "styrbord, og fra kompas mod søkort følger skibet afdriften, mod "
                              "styrbord.");
        // A rounded step: 2·090° − 084° = 096°, one degree either way.
        QTest::addRow("wrong side one degree off a rounded step")
            << rounded << 97 << Mistake::WrongSide
            << QStringLiteral("Du har rettet til den forkerte side: strømmen sætter mod styrbord, "
                              "så fra søkort mod kompas holdes op mod strømmen, mod bagbord.");
        // The answer equals the start value; the sign slip would be 103°, so only the skipped step
        // fits.
        QTest::addRow("step skipped")
            << Step(variation, true, "St.K.rv.", 100, 97) << 100 << Mistake::SkippedStep
            << QStringLiteral("Du har sprunget trinnet over og skrevet St.K.rv. 100° af uden at "
                              "rette den.");
        QTest::addRow("deviation at the bearing")
            << BearingStep(98, 105) << 98 << Mistake::DeviationAtBearing << QString::fromUtf8(Trap);
        // Same facts as the row before; only the answer differs, which shows that the two table
        // slips are told apart by their values.
        QTest::addRow("wrong column of the heading")
            << BearingStep(98, 105) << 105 << Mistake::WrongColumn
            << QStringLiteral("Du har læst deviationen i den forkerte kolonne: St.K.dv. 040° slås "
                              "op i kolonnen St.K.dv., ikke i kolonnen St.K.mv.");
        QTest::addRow("wrong column of the chain")
            << chainTable << 71 << Mistake::WrongColumn
            << QStringLiteral("Du har læst deviationen i den forkerte kolonne: St.K.mv. 070° slås "
                              "op i kolonnen St.K.mv., ikke i kolonnen St.K.dv.");

        // Nothing to name.
        QTest::addRow("right") << BearingStep(98, 105) << 103 << Mistake::None << QString();
        QTest::addRow("right within a degree after rounding")
            << rounded << 85 << Mistake::None << QString();
        // The slips on offer are 097° (sign), 098° (at the bearing), 105° (wrong column) and 100°
        // (skipped); 110° is none of them.
        QTest::addRow("wrong, fits nothing")
            << BearingStep(98, 105) << 110 << Mistake::None << QString();
        // After rounding 102° to 104° are right, so a slip giving 104° is
        // none, and 105° is not named after it.
        StepFacts roundedBearing = BearingStep(104, 110);
        roundedBearing.tolerance = 1;
        QTest::addRow("slip within the right values")
            << roundedBearing << 105 << Mistake::None << QString();

        // One value, two slips: the earlier in the order is named.
        QTest::addRow("sign before deviation at the bearing")
            << BearingStep(97, 105) << 97 << Mistake::WrongSign
            << QStringLiteral("Du har trukket rettelsen fra; fra kompas mod søkort lægges østlig "
                              "deviation til.");
        // Both table slips give 101°, while sign (097°) and skipped step (100°) stay clear, so the
        // row tests the order of just these two.
        QTest::addRow("deviation at the bearing before wrong column")
            << BearingStep(101, 101) << 101 << Mistake::DeviationAtBearing
            << QString::fromUtf8(Trap);
        // The wrong column happens to give 100°, the start value, as a deviation of 0 would.
        QTest::addRow("wrong column before skipped step")
            << BearingStep(98, 100) << 100 << Mistake::WrongColumn
            << QStringLiteral("Du har læst deviationen i den forkerte kolonne: St.K.dv. 040° slås "
                              "op i kolonnen St.K.dv., ikke i kolonnen St.K.mv.");
    }

    void namesTheMistake()
    {
        QFETCH(StepFacts, facts);
        QFETCH(int, answer);
        QFETCH(Mistake, kind);
        QFETCH(QString, message);

        const RecognizedMistake mistake = RecognizeMistake(facts, answer);
        // A failed QCOMPARE leaves the function, so a wrong kind is reported before the message is
        // looked at.
        QCOMPARE(mistake.kind, kind);
        QCOMPARE(QString::fromStdString(mistake.message), message);
    }

    // Chain steps: the facts come from the chain's own solution. St.K.rv.
    // 100° with 4° west variation is St.K.mv. 104°. The table has +5° at
    // St.K.dv. 070° (St.K.mv. 075°) and none at 060° and 080°: St.K.mv. 075°
    // gives St.K.dv. 070°, but 075° looked up in the St.K.dv. column reads
    // 5 + 5/10 · (−5) = 2,5 → +3°, and 072°.
    void chainSteps_data()
    {
        // The step travels as an int and is cast back in the test, which spares ChainStep a
        // metatype declaration.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");

        // West variation is added towards the compass, 100 + 4 = 104; subtracted it gives 096°.
        QTest::addRow("variation with the wrong sign")
            << static_cast<int>(ChainStep::Variation) << 100 << 96
            << QStringLiteral("Du har trukket rettelsen fra; fra søkort mod kompas lægges vestlig "
                              "misvisning til.");
        QTest::addRow("deviation in the St.K.dv. column")
            << static_cast<int>(ChainStep::Deviation) << 75 << 72
            << QStringLiteral("Du har læst deviationen i den forkerte kolonne: St.K.mv. 075° slås "
                              "op i kolonnen St.K.mv., ikke i kolonnen St.K.dv.");
        // 075° fits only the skipped step: right is 070°, the sign slip 080° and the wrong column
        // 072°.
        QTest::addRow("deviation step skipped")
            << static_cast<int>(ChainStep::Deviation) << 75 << 75
            << QStringLiteral("Du har sprunget trinnet over og skrevet St.K.mv. 075° af uden at "
                              "rette den.");
        QTest::addRow("deviation right")
            << static_cast<int>(ChainStep::Deviation) << 75 << 70 << QString();
    }

    void chainSteps()
    {
        QFETCH(int, step);
        QFETCH(int, from);
        QFETCH(int, answer);
        QFETCH(QString, message);

        Chain chain;
        chain.direction = ChainDirection::ChartToCompass;
        // West is negative: −4 is 4° west.
        chain.variation = -4;
        // The table has one entry for every ten degrees of St.K.dv., so index 7 is 070°.
        chain.table.deviation[7] = 5;
        // The start value comes from the row and not from an earlier step, so the deviation rows
        // can begin at 075° although the variation row ends at 104°.
        const StepFacts facts = ChainStepFacts(chain, static_cast<ChainStep>(step), from);
        QCOMPARE(QString::fromStdString(RecognizeMistake(facts, answer).message), message);
    }

    // The eight exercise types: the given course and its name from the type.
    void typedAnswers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");

        // 2·100 − 97 = 103, the value reached by adding the 3° instead of subtracting them.
        QTest::addRow("type 4, the other button's course")
            << 4 << 100 << 97 << 103
            << QStringLiteral("Du har lagt rettelsen til; fra søkort mod kompas trækkes østlig "
                              "misvisning fra.");
        // West deviation towards the chart is subtracted, 100 − 4 = 096; added it gives 104°.
        QTest::addRow("type 7, west deviation added")
            << 7 << 100 << 96 << 104
            << QStringLiteral("Du har lagt rettelsen til; fra kompas mod søkort trækkes vestlig "
                              "deviation fra.");
        // The one row here whose message prints a course name; the sign or side slip would be
        // 193°.
        QTest::addRow("type 1, given course copied")
            << 1 << 200 << 207 << 200
            << QStringLiteral("Du har sprunget trinnet over og skrevet Sejl.K.rv. 200° af uden at "
                              "rette den.");
        QTest::addRow("type 2, right") << 2 << 200 << 207 << 207 << QString();
    }

    void typedAnswers()
    {
        QFETCH(int, type);
        QFETCH(int, given);
        QFETCH(int, right);
        QFETCH(int, answer);
        QFETCH(QString, message);

        // The course name is the same for all rows, which works because the messages for types 4
        // and 7 do not contain one.
        const StepFacts facts =
            TypedAnswerFacts(static_cast<ExerciseType>(type), "Sejl.K.rv.", given, right);
        QCOMPARE(QString::fromStdString(RecognizeMistake(facts, answer).message), message);
    }
};

// Starts the tests with a QCoreApplication and no GUI. The include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMistakes)
#include "test_mistakes.moc"
