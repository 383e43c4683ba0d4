// Typed answers on the main window: the mode switch, rejected entries, typed
// answers that end exactly as the matching button would, and a keyboard drill.
#include "exercise/CourseInput.h"
#include "forms/Forms.h"
#include "forms/TPaintBox.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "helpers/KnownExercises.h"
#include "helpers/ModalAnswer.h"
#include "helpers/StevnaroFormProbe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{
// Fixed rectangle for CreateForms, so the forms are not laid out after the screen of the machine
// running the tests.
const QRect Screen1280(0, 0, 1280, 1024);

// Everything an answer changes that a student sees or the statistics count.
struct Outcome {
    // Running totals of the form, so a test compares the change between two snapshots rather than
    // the values.
    int asked = 0;
    int answered = 0;
    int correct = 0;
    QString verdict;
    QColor colour;
    QString rightValue;
    bool sketchShown = false;
    QImage sketch;
    QStringList explanation;
};

// Takes one snapshot of the form. Two snapshots can then be compared field by field, before and
// after an answer or between two ways of answering.
Outcome Read(TStevnaroForm& form)
{
    Outcome outcome;
    outcome.asked = StevnaroFormProbe::Asked(form);
    outcome.answered = StevnaroFormProbe::Answered(form);
    outcome.correct = StevnaroFormProbe::Correct(form);
    // A hidden label reads as an empty string, whatever text it still holds. isHidden() looks at
    // the widget's own flag, so this also works while the form itself has not been shown.
    outcome.verdict = form.Label3->isHidden() ? QString() : form.Label3->text();
    outcome.colour = form.Label3->palette().color(QPalette::WindowText);
    outcome.rightValue = form.LbRigtigValue->isHidden() ? QString() : form.LbRigtigValue->text();
    outcome.sketchShown = !form.Panel2->isHidden();
    outcome.sketch = form.PaintBox1->grab().toImage();
    // Split into lines because the first line names the given answer and has to be compared apart
    // from the rest.
    outcome.explanation = form.LbForklaring->text().split(QLatin1Char('\n'));
    return outcome;
}

// Presses Enter on the widget and tells whether a modal dialog opened (it is
// closed again), so a stray Enter reaching "&Tilpas" fails instead of hanging.
bool EnterOpensADialog(QWidget* widget)
{
    bool opened = false;
    // Queued before the key press: if Enter opens a modal dialog, that dialog's own event loop
    // runs the timer, which rejects it and lets keyClick return.
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    QTest::keyClick(widget, Qt::Key_Return);
    // Without a dialog the timer is still pending here. It must run before the function returns,
    // because the lambda holds a reference to the local flag.
    QCoreApplication::processEvents();
    return opened;
}
} // namespace

// Drives the main form with simulated keys and clicks and reads the result through
// StevnaroFormProbe and the form's widgets. Each test gets new forms from init(), turns the typed
// mode on with ShowTypedMode() and usually poses the known PlusIsRight() exercise: given course
// 123, candidates 116 and 130, with 130 right. Enter goes through EnterOpensADialog(), so each
// press also checks that no dialog came up. Pose comes before typing, so that the entry is judged
// against the known exercise.
class TestTypedAnswer : public QObject
{
    Q_OBJECT
private:
    // The global form is valid only between init() and cleanup().
    TStevnaroForm& form() { return *StevnaroForm; }
    // The typed answer's field, once made.
    QLineEdit* field() { return form().findChild<QLineEdit*>(QStringLiteral("EdSvar")); }

    // Expects the mode to be off: trigger() toggles the action, so a second call would switch it
    // off again and fail the last check.
    void ShowTypedMode()
    {
        form().show();
        // Keyboard focus needs an active window, and the focus checks in the tests depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        form().SkrivSelv1->trigger();
        QVERIFY(form().SkrivSelv1->isChecked());
    }

private slots:
    // Runs before each test and each data row, so counters, mode and focus never carry over.
    void init()
    {
        CreateForms(Screen1280);
        form().Lyd1->setChecked(false);
    }
    void cleanup() { DestroyForms(); }

    // Follows the field from not existing, through the first switch that makes it, to being hidden
    // again when the mode is switched off.
    void modeStartsOffAndSwapsTheAnswerSlot()
    {
        // Most students answer with the buttons; the field waits for the switch.
        QCOMPARE(field(), nullptr);
        QVERIFY(form().SkrivSelv1->isCheckable());
        QVERIFY(!form().SkrivSelv1->isChecked());
        QVERIFY(form().Traening1->menu()->actions().contains(form().SkrivSelv1));
        ShowTypedMode();

        QVERIFY(field()->isVisible());
        QCOMPARE(field()->accessibleName(), QStringLiteral("Dit svar"));
        QCOMPARE(field()->accessibleDescription(), form().LbRigtig->text());
        QCOMPARE(form().LbRigtig->buddy(), field());
        QCOMPARE(QApplication::focusWidget(), field());
        // Made at the first switch, it keeps its designed place: in the
        // focus chain before "Vis skitse", and below the message under it.
        QTest::keyClick(field(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().CheckBox1);
        const QObjectList panel = form().Panel1->children();
        // children() lists siblings in stacking order, lowest first, so the field must sit
        // directly before the message label.
        QCOMPARE(panel.indexOf(field()) + 1, panel.indexOf(form().LbSvarBesked));
        // The Tab check moved the focus away, so it is put back.
        field()->setFocus();
        // Not visible, yet not hidden by their own flag: the buttons disappear because something
        // that contains them is hidden. The own flag stays free to tell whether the exercise is
        // still open.
        QVERIFY(!form().BtMinus->isVisible() && !form().BtPlus->isVisible());
        // Still posed: nothing was answered by putting the buttons away.
        QVERIFY(!form().BtMinus->isHidden());
        QVERIFY(form().LbRigtigValue->isHidden());
        // Plus and minus are typed into the field, never answer by themselves.
        QTest::keyClick(&form(), Qt::Key_Plus);
        QTest::keyClick(form().BtNy, Qt::Key_Minus);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 0);

        form().SkrivSelv1->trigger();
        QVERIFY(field()->isHidden());
        QVERIFY(form().BtMinus->isVisible() && form().BtPlus->isVisible());
        // The exercise posed at the start is still the only one; switching the mode on and off
        // poses no new one.
        QCOMPARE(StevnaroFormProbe::Asked(form()), 1);
    }

    void rejectedEntryChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << "";
        QTest::addRow("letters") << "abc";
        QTest::addRow("decimal comma") << "12,5";
        QTest::addRow("above 360") << "400";
        QTest::addRow("negative") << "-5";
        QTest::addRow("inner space") << "4 5";
        // 130 is the right answer to the posed exercise, so a parser that accepted the sign would
        // show up as a counted answer.
        QTest::addRow("plus sign") << "+130";
    }
    // Enters a bad text, checks that nothing but the message changed, then answers properly to
    // show that the exercise was still open.
    void rejectedEntryChangesNothing()
    {
        QFETCH(QString, text);
        ShowTypedMode();
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        const Outcome before = Read(form());

        QTest::keyClicks(field(), text);
        QVERIFY(!EnterOpensADialog(field()));

        QCOMPARE(form().LbSvarBesked->text(), QString::fromStdString(CourseInputMessage()));
        QVERIFY(form().LbSvarBesked->isVisible());
        // The rejected text stays in the field for the student to correct.
        QCOMPARE(field()->text(), text);
        QCOMPARE(QApplication::focusWidget(), field());
        QVERIFY(!form().BtMinus->isHidden());
        const Outcome after = Read(form());
        QCOMPARE(after.asked, before.asked);
        QCOMPARE(after.answered, before.answered);
        QCOMPARE(after.correct, before.correct);
        QCOMPARE(after.verdict, QString());
        QCOMPARE(after.rightValue, QString());
        QCOMPARE(after.sketchShown, false);
        QCOMPARE(StevnaroFormProbe::Exercise(form()).FGivenCourse, 123);

        // The next valid answer takes the message away.
        field()->setText(QStringLiteral("130"));
        // The entry before this was replaced as a whole with setText(); typed keys would have been
        // added to the rejected text.
        QVERIFY(!EnterOpensADialog(field()));
        // The rejected and the valid entry together count as one answer.
        QCOMPARE(StevnaroFormProbe::Answered(form()), before.answered + 1);
        QVERIFY(form().LbSvarBesked->text().isEmpty());
    }

    // The minus column picks the button that serves as reference: BtMinus answers 116, which is
    // wrong, and BtPlus answers 130, which is right.
    void typedAnswerEndsLikeTheButton_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<QString>("answered");
        // A typed answer also names the slip it came from, where it knows one.
        QTest::addColumn<QString>("mistake");
        const QString side = QStringLiteral("Du har rettet til den forkerte side: strømmen sætter "
                                            "mod bagbord, så fra søkort mod kompas holdes op mod "
                                            "strømmen, mod styrbord.");
        QTest::addRow("right, plain") << "130" << false << "Du svarede 130°." << QString();
        QTest::addRow("right, degree sign and spaces")
            << " 130° " << false << "Du svarede 130°." << QString();
        // 116 is 123 - 7, the correction taken to the wrong side, so an extra line names that
        // slip.
        QTest::addRow("wrong, the other candidate") << "116" << true << "Du svarede 116°." << side;
        // 45 is neither candidate, so no slip is named. BtMinus is still the reference because its
        // answer is wrong too. The course is shown with three digits, as 045.
        QTest::addRow("wrong, leading zeros") << "0045" << true << "Du svarede 045°." << QString();
        QTest::addRow("right, more leading zeros than twenty")
            << "000000000000000000000130" << false << "Du svarede 130°." << QString();
    }
    // Answers the same exercise twice on one form, first with the button and then by typing, and
    // compares what each answer changed.
    void typedAnswerEndsLikeTheButton()
    {
        QFETCH(QString, text);
        QFETCH(bool, minus);

        StevnaroFormProbe::Pose(form(), PlusIsRight());
        const Outcome buttonBefore = Read(form());
        QTest::mouseClick(minus ? form().BtMinus : form().BtPlus, Qt::LeftButton);
        const Outcome button = Read(form());
        QCOMPARE(button.explanation.first(),
                 QStringLiteral("Du svarede %1°.").arg(minus ? 116 : 130));

        ShowTypedMode();
        // Leaves the answered exercise behind before the known one is posed again; the hidden
        // Panel2 below confirms that the first answer's sketch is gone.
        QTest::mouseClick(form().BtNy, Qt::LeftButton);
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        QVERIFY(form().Panel2->isHidden());
        const Outcome typedBefore = Read(form());
        QTest::keyClicks(field(), text);
        QVERIFY(!EnterOpensADialog(field()));
        const Outcome typed = Read(form());

        // Both answers count on the same form, so the differences are compared and not the totals.
        QCOMPARE(typed.asked - typedBefore.asked, button.asked - buttonBefore.asked);
        QCOMPARE(typed.answered - typedBefore.answered, 1);
        QCOMPARE(button.answered - buttonBefore.answered, 1);
        QCOMPARE(typed.correct - typedBefore.correct, button.correct - buttonBefore.correct);
        QCOMPARE(typed.verdict, button.verdict);
        QCOMPARE(typed.colour, button.colour);
        QCOMPARE(typed.rightValue, QStringLiteral("130"));
        QCOMPARE(typed.rightValue, button.rightValue);
        QVERIFY(typed.sketchShown && button.sketchShown);
        QCOMPARE(typed.sketch, button.sketch);
        // Checked against the row and not the button's line: for "0045" the button says 116 and
        // the typed answer 045.
        QTEST(typed.explanation.first(), "answered");
        QFETCH(QString, mistake);
        // After the first line comes the slip, if the row has one, and then exactly the button's
        // remaining lines.
        QStringList rest = typed.explanation.mid(1);
        if (!mistake.isEmpty())
            QCOMPARE(rest.takeFirst(), mistake);
        QCOMPARE(rest, button.explanation.mid(1));
        QVERIFY(form().BtMinus->isHidden());
        QVERIFY(field()->isHidden());
    }

    // A paste longer than the field holds is cut to fit: what is left is not
    // what the student gave, so it is not judged.
    void pastePastTheFieldsLimitIsNoAnswer()
    {
        ShowTypedMode();
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        const int answered = StevnaroFormProbe::Answered(form());
        // insert() respects maxLength, so the zeros fill the field and 130 is dropped. Read
        // plainly, what remains would be course 0.
        field()->insert(QString(field()->maxLength(), QLatin1Char('0')) + QStringLiteral("130"));
        QVERIFY(!EnterOpensADialog(field()));
        QCOMPARE(form().LbSvarBesked->text(), QString::fromStdString(CourseInputMessage()));
        QCOMPARE(StevnaroFormProbe::Answered(form()), answered);
        QVERIFY(!form().BtMinus->isHidden());
    }

    void afterAnAnswerEnterPosesTheNext()
    {
        ShowTypedMode();
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        // A rejected entry first, so that there is a message to clear when the next exercise is
        // posed.
        QTest::keyClicks(field(), QStringLiteral("x"));
        QVERIFY(!EnterOpensADialog(field()));
        field()->setText(QStringLiteral("116"));
        QVERIFY(!EnterOpensADialog(field()));
        QCOMPARE(form().Label3->text(), QStringLiteral("Forkert !"));
        const int asked = StevnaroFormProbe::Asked(form());

        // The field is hidden after an answer, so Enter goes to whichever widget has the focus
        // now.
        QVERIFY(!EnterOpensADialog(QApplication::focusWidget()));
        QCOMPARE(StevnaroFormProbe::Asked(form()), asked + 1);
        QVERIFY(!form().BtMinus->isHidden());
        QVERIFY(field()->isVisible());
        QVERIFY(field()->text().isEmpty());
        QVERIFY(form().LbSvarBesked->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), field());

        // Alt+N skips an exercise from the field, as "&Ny" does.
        QTest::keyClick(field(), Qt::Key_N, Qt::AltModifier);
        // Polls, since the shortcut may take effect only once the event loop has run.
        QTRY_COMPARE(StevnaroFormProbe::Asked(form()), asked + 2);
        // A skipped exercise counts as asked but not as answered.
        QCOMPARE(StevnaroFormProbe::Answered(form()), 1);
        QTRY_COMPARE(QApplication::focusWidget(), field());
    }

    // Works through ten exercises as the form poses them, with one Enter to answer and one to go
    // on, always typing into the widget that has the focus.
    void drillTenWithDigitsAndEnter()
    {
        ShowTypedMode();
        int right = 0;
        for (int i = 0; i < 10; ++i) {
            const ExerciseState& exercise = StevnaroFormProbe::Exercise(form());
            // Every third answer is the wrong candidate.
            const bool answerRight = i % 3 != 0;
            // The minus candidate is typed when it is right and a right answer is wanted, or when
            // it is wrong and a wrong one is wanted. Adding 360 keeps the remainder from going
            // negative: 3 - 7 gives 356.
            const int course = answerRight == exercise.FMinusIsRight
                                   ? (exercise.FGivenCourse - exercise.FCorrection + 360) % 360
                                   : (exercise.FGivenCourse + exercise.FCorrection) % 360;
            // Rounds 0, 3, 6 and 9 are wrong, so this ends at 6.
            right += answerRight ? 1 : 0;
            QTest::keyClicks(QApplication::focusWidget(), QString::number(course));
            QVERIFY(!EnterOpensADialog(QApplication::focusWidget()));
            QVERIFY(form().BtMinus->isHidden());
            QCOMPARE(form().Label3->text(),
                     answerRight ? QStringLiteral("Rigtigt !") : QStringLiteral("Forkert !"));
            QVERIFY(!EnterOpensADialog(QApplication::focusWidget()));
            QVERIFY(!form().BtMinus->isHidden());
        }
        // The exercise posed at the start plus one for each of the ten rounds.
        QCOMPARE(StevnaroFormProbe::Asked(form()), 11);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 10);
        QCOMPARE(StevnaroFormProbe::Correct(form()), right);

        QString answeredLine;
        // Set up before the trigger, because the label has to be read while the dialog is open and
        // the dialog then closed.
        AnswerNextModal([&answeredLine](QDialog* dialog) {
            answeredLine = StatDlg->LbNSvar->text();
            dialog->reject();
        });
        form().Statistik1->trigger();
        QCOMPARE(answeredLine, QStringLiteral("Du har svaret på 10 af dem."));
    }

    // The usage topic names the command and quotes the field's message as the program shows them.
    void usageHelpDescribesTheMode()
    {
        QFile file(qEnvironmentVariable("STEVNARO_SOURCE_DIR") +
                   QStringLiteral("/resources/help/STEVNARO.HLP"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString help = QString::fromUtf8(file.readAll());
        const qsizetype start = help.indexOf(QStringLiteral("<a name=\"2\">"));
        QVERIFY(start >= 0);
        // Cuts out the topic from its anchor to the next rule. simplified() turns line breaks into
        // single spaces, so a phrase wrapped in the help source still matches.
        const QString usage =
            help.mid(start, help.indexOf(QStringLiteral("<hr>"), start) - start).simplified();
        // The menu text carries an ampersand for its shortcut letter, which the help text does not
        // have.
        QVERIFY(usage.contains(form().SkrivSelv1->text().remove(QLatin1Char('&'))));
        QVERIFY(usage.contains(QString::fromStdString(CourseInputMessage())));
        QVERIFY(usage.contains(QStringLiteral("Du svarede 130°.")));
    }
};

QTEST_MAIN(TestTypedAnswer)
#include "test_typedanswer.moc"
