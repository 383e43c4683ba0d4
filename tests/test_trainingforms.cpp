// The training windows for bearings and own tasks, and the second try after
// a wrong typed answer, worked by keyboard on real widgets: the trap and the
// mistakes named, bad givens refused with their message, and only the first
// answer counted.
#include "desktop/CoreTypes.h"
#include "exercise/Bearing.h"
#include "exercise/CourseInput.h"
#include "forms/Forms.h"
#include "forms/TBearingPanel.h"
#include "forms/TChainForm.h"
#include "forms/TOwnTaskForm.h"
#include "forms/TStevnaroForm.h"
#include "forms/TTaskPanel.h"
#include "helpers/KnownExercises.h"
#include "helpers/StevnaroFormProbe.h"
#include "support/Random.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace
{
// Works the training windows as a user would, typing into real fields and reading back labels,
// focus and counters. The bearing test switches the chain window between its modes and answers
// from tasks it reads off the form. The own-task test first enters a bad course and then a
// complete set of givens. The last test poses a known exercise in the main window, answers it
// wrongly and then rightly, and checks that the score keeps the first result. Focus and shortcuts
// need an active window, so each test waits for that before typing.
const QRect Screen1280(0, 0, 1280, 1024);

// Types the values into the panel's fields, Enter after each.
void TypeAnswers(TTaskPanel& panel, const QList<int>& values)
{
    // Keys are sent straight to each field, whatever has the focus. There must be no more values
    // than fields, as the index is not checked against EdKurs.
    for (qsizetype i = 0; i < values.size(); ++i) {
        QTest::keyClicks(panel.EdKurs[i], QString::number(values[i]));
        QTest::keyClick(panel.EdKurs[i], Qt::Key_Return);
    }
}
} // namespace

class TestTrainingForms : public QObject
{
    Q_OBJECT

private slots:
    void bearingInTheChainWindow()
    {
        // The seed fixes which bearing is posed; the expected texts are then built from the task
        // itself.
        SeedRandom(7);
        TChainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // A mnemonic clicks its radio button after a short animation.
        QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(form.RbPejling->isChecked());
        QVERIFY(form.PnPejling->isVisible());
        QVERIFY(!form.EdKurs[0]->isVisible());
        TTaskPanel& panel = *form.PnPejling->PnOpgave;

        // From the compass: the deviation read at the bearing, then worked on
        // correctly from there.
        const BearingTask task = form.PnPejling->CurrentBearing();
        QCOMPARE(task.direction, BearingDirection::CompassToChart);
        const StepFacts facts = BearingStepFacts(task, 0, task.givenBearing);
        // The course that comes from reading the table at the bearing instead of at the ship's
        // heading. It is dereferenced, so the seeded task must have such a value.
        const int trap = *facts.atBearing;
        // The second answer builds on the wrong first one: the variation is added and the sum kept
        // in 0 to 359, so 2 with a variation of -3 gives 359. It must be marked as rightly carried
        // on.
        TypeAnswers(panel, {trap, (trap + task.variation + 360) % 360});
        QVERIFY(panel.Checked());
        QCOMPARE(panel.LbMaerke[0]->text(),
                 QStringLiteral("Forkert, rigtigt er %1").arg(ToQt(FormatCourse(facts.right))));
        QCOMPARE(panel.LbMaerke[1]->text(), QStringLiteral("Rigtigt regnet videre fra dit svar"));
        QVERIFY(panel.LbGennemregning->text().startsWith(
            QStringLiteral("Pejling mv.: Deviationen afhænger af skibets kurs, ikke af pejlingens "
                           "retning: brug deviationen for St.K.dv. %1.")
                .arg(ToQt(FormatCourse(task.heading)))));
        // After marking, the focus is expected on this button, so work can go on from the
        // keyboard.
        QCOMPARE(QApplication::focusWidget(), panel.BtNy);

        // From the chart, the right values: the window counts its own bearings.
        QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
        // Retried for a while, because the shortcut takes effect only after the button's
        // animation.
        QTRY_VERIFY(form.PnPejling->RbPejlingTilKompas->isChecked());
        // Read again after the switch, since the change of direction poses another bearing and
        // leaves the panel unmarked.
        const BearingTask back = form.PnPejling->CurrentBearing();
        QCOMPARE(back.direction, BearingDirection::ChartToCompass);
        QVERIFY(!panel.Checked());
        QCOMPARE(panel.LbKurs[1]->text(), QStringLiteral("Pejling dv."));
        const std::vector<BearingStepSolution> steps = SolveBearing(back);
        TypeAnswers(panel, {steps[0].course, steps[1].course});
        QCOMPARE(panel.LbMaerke[1]->text(), QStringLiteral("Rigtigt"));
        // Two bearings were answered and one was right: the first does not count as right,
        // although its second step was marked as carried on correctly.
        QCOMPARE(panel.LbTaeller->text(), QStringLiteral("Pejlinger: 1 rigtige af 2"));

        // Back to the chain: the chain's own fields return.
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(form.EdKurs[0]->isVisible());
        QVERIFY(!form.PnPejling->isVisible());
    }

    void ownTaskRefusedThenWorked()
    {
        TOwnTaskForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Only the course is filled in, and 400 is above 359, so one message concerns a bad value
        // and the other a table not yet written.
        QTest::keyClicks(form.EdKurs, QStringLiteral("400"));
        QTest::keyClick(form.EdKurs, Qt::Key_Return);
        QCOMPARE(form.FieldMessage(OwnTaskField::Course),
                 QStringLiteral("Beh.K.rv. skal være et helt tal fra 0 til 359."));
        QVERIFY(form.FieldMessage(OwnTaskField::Deviation)
                    .startsWith(QStringLiteral("Skriv deviationstabellen:")));
        // Refused givens must not open the answer panel or add to the counter, and the focus goes
        // back to the course.
        QVERIFY(!form.PnOpgave->isEnabled());
        QCOMPARE(QApplication::focusWidget(), form.EdKurs);
        QCOMPARE(form.PnOpgave->LbTaeller->text(), QStringLiteral("Opgaver: 0 rigtige af 0"));

        // The textbook chain worked by hand: 046°, 042°, 045°, 042°.
        form.EdKurs->clear();
        QTest::keyClicks(form.EdKurs, QStringLiteral("060"));
        QTest::keyClicks(form.EdStroemRetning, QStringLiteral("150"));
        // Decimals are typed with a comma, and the variation below with a letter for west.
        QTest::keyClicks(form.EdStroemFart, QStringLiteral("2,0"));
        QTest::keyClicks(form.EdFart, QStringLiteral("8"));
        QTest::keyClicks(form.EdVind, QStringLiteral("N"));
        QTest::keyClicks(form.EdAfdrift, QStringLiteral("4"));
        QTest::keyClicks(form.EdMisvisning, QStringLiteral("3 v"));
        form.MeDeviation->setPlainText(
            QStringLiteral("000 +1\n045 +3\n090 +4\n135 +2\n180 -1\n225 -3\n270 -4\n315 -2"));
        // Enter in a givens field submits them again; the earlier message must now be gone.
        QTest::keyClick(form.EdMisvisning, Qt::Key_Return);
        QVERIFY(form.FieldMessage(OwnTaskField::Course).isEmpty());
        QVERIFY(form.PnOpgave->isEnabled());
        QCOMPARE(form.PnOpgave->LbKurs[0]->text(), QStringLiteral("Sejl.K.rv."));
        QCOMPARE(form.PnOpgave->TbDeviation->rowCount(), 8);
        // The current sets at right angles to 060°: asin(2 / 8) is about 14.5°, giving 046°.
        // Leeway of 4° towards the north wind gives 042°, 3° west variation gives 045°, and the
        // table's +3° at 045° gives 042°.
        TypeAnswers(*form.PnOpgave, {46, 42, 45, 42});
        for (QLabel* mark : form.PnOpgave->LbMaerke)
            QCOMPARE(mark->text(), QStringLiteral("Rigtigt"));
        QCOMPARE(form.PnOpgave->LbTaeller->text(), QStringLiteral("Opgaver: 1 rigtige af 1"));
    }

    void secondTryCountsOnlyTheFirstAnswer()
    {
        // Creates the forms behind the global StevnaroForm pointer, which is valid until
        // DestroyForms at the end of this test.
        CreateForms(Screen1280);
        TStevnaroForm& form = *StevnaroForm;
        form.Lyd1->setChecked(false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.ProevIgen1->isCheckable() && !form.ProevIgen1->isChecked());
        QVERIFY(form.Traening1->menu()->actions().contains(form.ProevIgen1));
        form.SkrivSelv1->trigger();
        // The action was just checked to be off, so triggering it turns the second try on. Both
        // settings are made before the exercise is posed.
        form.ProevIgen1->trigger();
        StevnaroFormProbe::Pose(form, PlusIsRight());
        // Read after posing, so the comparison at the end shows whether the second try was counted
        // as another question.
        const int asked = StevnaroFormProbe::Asked(form);
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("EdSvar"));
        QVERIFY(field != nullptr);

        // 116° is the current's correction to the wrong side of 123°.
        QTest::keyClicks(field, QStringLiteral("116"));
        QTest::keyClick(field, Qt::Key_Return);
        // The explanation has one statement per line: the answer, the slip and the invitation.
        // value gives an empty string for a missing line, so a short text fails the comparison
        // instead of stopping the program.
        const QStringList tried = form.LbForklaring->text().split(QLatin1Char('\n'));
        QCOMPARE(tried.value(0), QStringLiteral("Du svarede 116°."));
        QVERIFY(tried.value(1).startsWith(QStringLiteral("Du har rettet til den forkerte side")));
        QCOMPARE(tried.value(2), QStringLiteral("Prøv igen: skriv kursen en gang til. Kun dit "
                                                "første svar tæller."));
        // The right course must not be given away while a try is left.
        QVERIFY(!form.LbForklaring->text().contains(QStringLiteral("130")));
        QCOMPARE(QApplication::focusWidget(), field);
        // The field must be empty, or the second course would be typed on to the end of the first.
        QVERIFY(field->text().isEmpty());

        QTest::keyClicks(field, QStringLiteral("130"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(form.Label3->text(), QStringLiteral("Rigtigt !"));
        QVERIFY(form.LbForklaring->text().contains(QStringLiteral("= 130°")));
        QCOMPARE(StevnaroFormProbe::Asked(form), asked);
        // One answer counted and none correct: the right second try changes the message but not
        // the score.
        QCOMPARE(StevnaroFormProbe::Answered(form), 1);
        QCOMPARE(StevnaroFormProbe::Correct(form), 0);
        DestroyForms();
    }
};

QTEST_MAIN(TestTrainingForms)
#include "test_trainingforms.moc"
