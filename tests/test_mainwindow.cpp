// The main window as a user meets it: the layout for the screen, the
// exercise on show, answering, the sketch panel, the commands and closing.
#include "forms/Fabout.h"
#include "forms/Forms.h"
#include "forms/HelpRequest.h"
#include "forms/HelpViewer.h"
#include "forms/TIndstilDlg.h"
#include "forms/TMapLabel.h"
#include "forms/TPaintBox.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "forms/TStopDlg.h"
#include "helpers/BoxRecorder.h"
#include "helpers/KnownExercises.h"
#include "helpers/ModalAnswer.h"
#include "helpers/StevnaroFormProbe.h"
#include "sound/MediaPlayer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace
{
// Most tests build the window for this screen. Expected numbers such as the 835 and 1043 pixel
// widths hold for it and not for a narrower one.
const QRect Screen1280(0, 0, 1280, 1024);

// Sets the fields one by one and works nothing out, so the caller must pass numbers that agree: a
// given 100 with a correction of 12 and minus right needs a right course of 88.
ExerciseState Current(ExerciseType type, int course, int factorAngle, const QString& point,
                      int correction, bool minusIsRight, int right)
{
    ExerciseState exercise;
    exercise.FExerciseType = type;
    exercise.FGivenCourse = course;
    exercise.FFactorAngle = factorAngle;
    exercise.FFactorText = point.toStdString();
    exercise.FCorrection = correction;
    exercise.FMinusIsRight = minusIsRight;
    exercise.FRightCourse = right;
    return exercise;
}

// A QLabel draws its text in the palette's WindowText role, so the verdict's colour can be read
// without rendering the label.
QColor TextColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}
} // namespace

// Each slot drives the global form through clicks, keys and menu actions. It then compares the
// widgets, and the counters read through StevnaroFormProbe, with fixed numbers. Start-up already
// poses one exercise, so the asked count begins at 1 and goes up with each Pose or press of Ny.
// Pose replaces the random exercise with a known one wherever a test depends on the right answer.
// Where a command opens a modal dialog, AnswerNextModal has to be armed first, because the command
// does not return until that dialog is closed.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Reads the global pointer afresh on each call, so it still finds the right window after a
    // test has destroyed and recreated the forms. A reference kept across such a rebuild would
    // dangle.
    TStevnaroForm& form() { return *StevnaroForm; }

private slots:
    // Qt Test runs this before every test function and again for every data row, so counters,
    // check marks and geometry never carry over from one case to the next.
    void init()
    {
        CreateForms(Screen1280);
        // Tests that want sound switch it on themselves.
        form().Lyd1->setChecked(false);
    }
    // Runs after a failed test too, so the next init does not create its forms on top of the old
    // ones.
    void cleanup() { DestroyForms(); }

    // The expected numbers hang together. Panel 1 starts 16 pixels right of the image width, panel
    // 2 starts 200 further on, and the closed window ends 16 after that: 603, 619, 819, 835. The
    // left edge centres the window as it is with the sketch panel open, so opening the panel does
    // not run off the screen.
    void layoutFollowsTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<int>("verdictPoints");
        QTest::addColumn<int>("panel1Left");
        QTest::addColumn<int>("panel2Left");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // -1 points: the design font, 133 pixels, is kept.
        QTest::addRow("1280 x 1024")
            << QRect(0, 0, 1280, 1024) << 603 << -1 << 619 << 819 << 835 << 119 << 333;
        QTest::addRow("1050 keeps design")
            << QRect(0, 0, 1050, 800) << 603 << -1 << 619 << 819 << 835 << 4 << 221;
        // With the sketch panel open the window is 808 + 208 = 1016 wide. That leaves 8 of the
        // 1024 pixels, so the left edge is at 4. The top is (768 - 358) / 2 = 205.
        QTest::addRow("1024 x 768")
            << QRect(0, 0, 1024, 768) << 576 << 89 << 592 << 792 << 808 << 4 << 205;
        QTest::addRow("800 x 600")
            << QRect(0, 0, 800, 600) << 352 << 54 << 368 << 568 << 584 << 4 << 121;
    }
    void layoutFollowsTheScreen()
    {
        QFETCH(QRect, screen);
        // The layout is checked as it comes out of creation, so the forms that init built for the
        // 1280 screen have to go first.
        DestroyForms();
        CreateForms(screen);
        // QTEST compares with the named column of the current row, so that column needs no QFETCH.
        QTEST(form().Image1->width(), "imageWidth");
        QCOMPARE(form().Shape1->width(), form().Image1->width());
        QTEST(form().Label3->font().pointSize(), "verdictPoints");
        // QFont reports a point size of -1 when its size was set in pixels. Only then does the
        // pixel size say anything.
        if (form().Label3->font().pointSize() == -1)
            QCOMPARE(form().Label3->font().pixelSize(), 133);
        QTEST(form().Panel1->x(), "panel1Left");
        QTEST(form().Panel2->x(), "panel2Left");
        QTEST(form().width(), "windowWidth");
        // The height is the same in every row: a smaller screen narrows the window but does not
        // lower it.
        QCOMPARE(form().height(), 358);
        QTEST(form().x(), "left");
        QTEST(form().y(), "top");
    }

    void startUpPosesAnExercise()
    {
        QCOMPARE(form().windowTitle(), QStringLiteral("Stevnaro"));
        QCOMPARE(form().Image1->pixmap().size(), QSize(603, 307));
        // The exercise posed during start-up is counted at once, before anything is answered.
        QCOMPARE(StevnaroFormProbe::Asked(form()), 1);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 0);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 0);
        const ExerciseState& exercise = StevnaroFormProbe::Exercise(form());
        // The first exercise is random, so only its bounds can be checked: types 0 to 7, and a
        // correction of at least 1, without which both buttons would offer the same course.
        QVERIFY(exercise.FExerciseType < 8);
        QVERIFY(exercise.FCorrection >= 1);
        QVERIFY(!form().LbOpgave->text().isEmpty());
        // The window has not been shown here, so isVisible would be false for every child.
        // isHidden tells whether the widget itself is hidden, whatever the state of its parent.
        QVERIFY(form().LbRigtigValue->isHidden());
        QVERIFY(!form().BtMinus->isHidden() && !form().BtPlus->isHidden());
        QVERIFY(form().Label3->isHidden());
        QVERIFY(form().Panel2->isHidden());
        QVERIFY(form().Lyd1->isCheckable());
        QVERIFY(!form().Skitse1->isChecked());
        QVERIFY(!form().CheckBox1->isChecked());
        // The answer label is filled in while still hidden. It must match the caption of whichever
        // button is right.
        const QString right =
            exercise.FMinusIsRight ? form().BtMinus->text() : form().BtPlus->text();
        QCOMPARE(form().LbRigtigValue->text(), right);
        QCOMPARE(form().Luk1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    }

    void soundIsOnAtStartUp()
    {
        // init has already switched the sound off, so only a freshly built form can show the
        // default.
        DestroyForms();
        CreateForms(Screen1280);
        QVERIFY(form().Lyd1->isChecked());
    }

    void showExerciseFillsThePanel()
    {
        // The buttons offer the given course plus and minus the correction: 100 + 12 = 112 and 100
        // - 12 = 88. Minus is right here, so 88 must also stand in the hidden answer label.
        StevnaroFormProbe::Pose(form(), Current(4, 100, 12, QStringLiteral("ø."), 12, true, 88));
        QCOMPARE(form().LbOpgave->text(), QStringLiteral("Misvisning"));
        QCOMPARE(form().LbGivet->text(), QStringLiteral("St.K.rv."));
        QCOMPARE(form().LbRigtig->text(), QStringLiteral("St.K.mv."));
        // The point text "ø." is appended to the prefix "mv." to make the caption.
        QCOMPARE(form().LbSatning->text(), QStringLiteral("mv.ø."));
        QCOMPARE(form().LbGivetValue->text(), QStringLiteral("100"));
        QCOMPARE(form().LbStromValue->text(), QStringLiteral("12"));
        QCOMPARE(form().BtPlus->text(), QStringLiteral("112"));
        QCOMPARE(form().BtMinus->text(), QStringLiteral("88"));
        QCOMPARE(form().LbRigtigValue->text(), QStringLiteral("88"));
        QVERIFY(form().LbRigtigValue->isHidden());
        // Pose counts as a new exercise: the one from start-up and this one make 2.
        QCOMPARE(StevnaroFormProbe::Asked(form()), 2);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 0);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 0);
    }

    // Crosses both right sides with both buttons, so a verdict that looked only at the button
    // pressed, or only at the right side, would fail in two of the four rows.
    void answering_data()
    {
        QTest::addColumn<bool>("minusIsRight");
        QTest::addColumn<bool>("clickMinus");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("correct");
        QTest::addRow("plus right, plus clicked")
            << false << false << "Rigtigt !" << QColor(0, 128, 0) << 1;
        QTest::addRow("plus right, minus clicked")
            << false << true << "Forkert !" << QColor(255, 0, 0) << 0;
        QTest::addRow("minus right, minus clicked")
            << true << true << "Rigtigt !" << QColor(0, 128, 0) << 1;
        QTest::addRow("minus right, plus clicked")
            << true << false << "Forkert !" << QColor(255, 0, 0) << 0;
    }
    void answering()
    {
        QFETCH(bool, minusIsRight);
        QFETCH(bool, clickMinus);
        ExerciseState exercise = PlusIsRight();
        exercise.FMinusIsRight = minusIsRight;
        // The flag and the right course have to change together. With 123 given and a correction
        // of 7, plus leads to 130 and minus to 116.
        exercise.FRightCourse = minusIsRight ? 116 : 130;
        StevnaroFormProbe::Pose(form(), exercise);
        QCOMPARE(form().width(), 835);

        QTest::mouseClick(clickMinus ? form().BtMinus : form().BtPlus, Qt::LeftButton);

        QTEST(form().Label3->text(), "verdict");
        QTEST(TextColour(form().Label3), "colour");
        QVERIFY(!form().Label3->isHidden());
        // After an answer the shape takes the place of the image as the background for the
        // verdict, so exactly one of the two is showing.
        QVERIFY(!form().Shape1->isHidden());
        QVERIFY(form().Image1->isHidden());
        QVERIFY(form().BtMinus->isHidden() && form().BtPlus->isHidden());
        QVERIFY(!form().LbRigtigValue->isHidden());
        // The right course is revealed after a wrong answer too, and it is the exercise's own
        // course, not the one clicked.
        QCOMPARE(form().LbRigtigValue->text(), QString::number(exercise.FRightCourse));
        QCOMPARE(StevnaroFormProbe::Asked(form()), 2);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 1);
        QTEST(StevnaroFormProbe::Correct(form()), "correct");
        // The verdict sits centred on the shape's own size.
        QCOMPARE(form().Label3->x(), form().Shape1->width() / 2 - form().Label3->width() / 2);
        QCOMPARE(form().Label3->y(), form().Shape1->height() / 2 - form().Label3->height() / 2);
        // Every answer shows its sketch, with the box left off.
        QVERIFY(!form().Panel2->isHidden());
        QVERIFY(!form().CheckBox1->isChecked());
        // The open sketch panel adds 208 pixels: 835 + 208 = 1043.
        QCOMPARE(form().width(), 1043);

        // The answer opened the panel while its box stayed off, so the next exercise has to close
        // it again and bring back the narrow width.
        QTest::mouseClick(form().BtNy, Qt::LeftButton);
        QVERIFY(form().Panel2->isHidden());
        QCOMPARE(form().width(), 835);
        QVERIFY(form().Label3->isHidden());
        QVERIFY(!form().Image1->isHidden());
        QVERIFY(!form().BtMinus->isHidden());
        QVERIFY(form().LbRigtigValue->isHidden());
        // Three were posed: at start-up, by Pose and by Ny.
        QCOMPARE(StevnaroFormProbe::Asked(form()), 3);
    }

    // The label goes to half the shape's size less half its own, in whole numbers: 301 - 250 = 51
    // across and 153 - 80 = 73 down. The shape's own left edge of 8 is not added, which would have
    // given 59.
    void centerInShapeIgnoresTheShapesPlace()
    {
        QWidget parent;
        QWidget shape(&parent);
        shape.setGeometry(8, 0, 603, 307);
        QWidget label(&parent);
        label.resize(500, 160);
        CenterInShape(&shape, &label);
        QCOMPARE(label.pos(), QPoint(51, 73));
    }

    void newExerciseWithoutAnswering()
    {
        // The button and the menu command each pose one more, so with the exercise from start-up
        // the count is 3. Skipping an exercise does not count as an answer.
        QTest::mouseClick(form().BtNy, Qt::LeftButton);
        form().Ny1->trigger();
        QCOMPARE(StevnaroFormProbe::Asked(form()), 3);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 0);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 0);
    }

    void resetWhileUnansweredKeepsItPosed()
    {
        // Posed never falls below answered: the exercise on show stays posed
        // through the reset, and a wrong answer after it spoils the grade.
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        // BitBtn1 in the statistics dialog does the reset. The handler runs inside the dialog's
        // own event loop, while trigger is still waiting below.
        AnswerNextModal([](QDialog*) { QTest::mouseClick(StatDlg->BitBtn1, Qt::LeftButton); });
        form().Statistik1->trigger();
        QCOMPARE(StevnaroFormProbe::Asked(form()), 1);
        // Plus is right and minus is wrong for this exercise, so the two answers leave 2 posed, 2
        // answered and 1 correct, which the dialog grades as 8.
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        QTest::mouseClick(form().BtMinus, Qt::LeftButton);
        QCOMPARE(StevnaroFormProbe::Asked(form()), 2);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 2);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 1);
        AnswerNextModal([](QDialog* dialog) { dialog->reject(); });
        form().Statistik1->trigger();
        // The dialog object outlives its closing, so its labels can still be read after trigger
        // has returned.
        QCOMPARE(StatDlg->LbNSpor->text(), QStringLiteral("Du er blevet stillet 2 spørgsmål."));
        QCOMPARE(StatDlg->LbNSvar->text(), QStringLiteral("Du har svaret på 2 af dem."));
        QCOMPARE(StatDlg->LbVurd->text(), QStringLiteral("Så din karakter er nu : 8"));
    }

    void resetAfterAnAnswerClearsAll()
    {
        // The exercise from start-up is random and this click may be right or wrong. Either will
        // do, since the reset clears every counter. Asked drops to 0 and not to 1 because no
        // unanswered exercise is left on show.
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        AnswerNextModal([](QDialog*) { QTest::mouseClick(StatDlg->BitBtn1, Qt::LeftButton); });
        form().Statistik1->trigger();
        QCOMPARE(StevnaroFormProbe::Asked(form()), 0);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 0);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 0);
    }

    void statisticsWithoutResetKeepsCounters()
    {
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        // Closing the dialog by rejecting it, without pressing BitBtn1, must leave all three
        // counters alone.
        AnswerNextModal([](QDialog* dialog) { dialog->reject(); });
        form().Statistik1->trigger();
        QCOMPARE(StatDlg->findChild<QLabel*>(QStringLiteral("LbNSpor"))->text(),
                 QStringLiteral("Du er blevet stillet 2 spørgsmål."));
        QCOMPARE(StevnaroFormProbe::Asked(form()), 2);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 1);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 1);
    }

    // Each control is worked in turn and the other one checked, so a link that ran one way only
    // would show. The panel and the window width have to follow whichever of the two was used.
    void sketchBoxAndMenuStayInStep()
    {
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        QVERIFY(form().CheckBox1->isChecked());
        QVERIFY(form().Skitse1->isChecked());
        QVERIFY(!form().Panel2->isHidden());
        QCOMPARE(form().width(), 1043);

        form().Skitse1->trigger();
        QVERIFY(!form().CheckBox1->isChecked());
        QVERIFY(!form().Skitse1->isChecked());
        QVERIFY(form().Panel2->isHidden());
        QCOMPARE(form().width(), 835);

        form().Skitse1->trigger();
        QVERIFY(form().CheckBox1->isChecked());
        QVERIFY(form().Skitse1->isChecked());
        QVERIFY(!form().Panel2->isHidden());

        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        QVERIFY(!form().Skitse1->isChecked());
        QVERIFY(form().Panel2->isHidden());
    }

    void sketchPanelWidthOnANarrowScreen()
    {
        DestroyForms();
        CreateForms(QRect(0, 0, 800, 600));
        // The switch made in init went with the form that was just destroyed, so the new form
        // needs it again.
        form().Lyd1->setChecked(false);
        form().Skitse1->trigger();
        // Image, first panel, sketch panel and margins add up to 792, which still fits the 800
        // pixel screen.
        QCOMPARE(form().width(), 352 + 200 + 208 + 32);
        form().Skitse1->trigger();
        QCOMPARE(form().width(), 352 + 200 + 32);
    }

    // Counterpart to the closing panel in answering: with the box ticked, Ny leaves the panel open
    // and the window wide.
    void boxOnKeepsThePanelForTheNextExercise()
    {
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        QTest::mouseClick(form().BtMinus, Qt::LeftButton);
        QTest::mouseClick(form().BtNy, Qt::LeftButton);
        QVERIFY(!form().Panel2->isHidden());
        QCOMPARE(form().width(), 1043);
    }

    void paintAddsTheOverlayOnceAnswered()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        // Current with the right course 57 on the plus side.
        StevnaroFormProbe::Pose(form(), Current(0, 50, 135, QStringLiteral("SØ"), 7, false, 57));
        const QColor red(255, 0, 0);
        // Takes a new picture on every call, so the same count serves before and after the answer.
        // Only pixels of exactly this red count; blended edge pixels do not.
        auto redPixels = [&] {
            const QImage image = form().PaintBox1->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == red;
            return count;
        };
        // The plain sketch has no pure red in it, so any red that turns up later comes from the
        // overlay.
        QCOMPARE(redPixels(), 0);
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        // A lower bound and not an exact count, as the number of pure red pixels depends on how
        // the lines are drawn.
        QVERIFY(redPixels() > 40);
        // The overlay's arrow tip lies at (163, 59) of the drawing area.
        const QImage image = form().PaintBox1->grab().toImage();
        QCOMPARE(image.pixelColor(163, 59), red);
        // A point away from the arrow keeps the grey background, so the overlay has been added to
        // the sketch without covering the whole area.
        QCOMPARE(image.pixelColor(0, 199), QColor(192, 192, 192));
    }

    void keyboardAnswersLikeAClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("correct");
        QTest::addRow("plus") << int(Qt::Key_Plus) << "Rigtigt !" << 1;
        QTest::addRow("minus") << int(Qt::Key_Minus) << "Forkert !" << 0;
    }
    void keyboardAnswersLikeAClick()
    {
        QFETCH(int, key);
        form().show();
        // Key handling depends on the window being active, so the keys must wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        // The key goes to the form and not to a button, so it has to work without either button
        // having the focus.
        QTest::keyClick(&form(), static_cast<Qt::Key>(key));
        QTEST(form().Label3->text(), "verdict");
        QTEST(StevnaroFormProbe::Correct(form()), "correct");
        QCOMPARE(StevnaroFormProbe::Answered(form()), 1);
        QVERIFY(form().BtMinus->isHidden());
        QVERIFY(!form().Panel2->isHidden());
        QVERIFY(!form().LbForklaring->text().isEmpty());

        // Once answered the keys do nothing.
        QTest::keyClick(&form(), Qt::Key_Plus);
        QTest::keyClick(&form(), Qt::Key_Minus);
        // A second count here would mean that one exercise could be answered twice. The verdict is
        // checked as well, because the opposite key would otherwise turn it round.
        QCOMPARE(StevnaroFormProbe::Answered(form()), 1);
        QTEST(form().Label3->text(), "verdict");
    }

    void drillWithTheKeyboardOnly()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // Alternates minus and plus, starting with minus. The exercises are random, so only the
        // counts are checked and not the verdicts.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(&form(), i % 2 ? Qt::Key_Plus : Qt::Key_Minus);
            QVERIFY(form().BtMinus->isHidden());
            // The access key animates the click before it lands.
            QTest::keyClick(&form(), Qt::Key_N, Qt::AltModifier);
            // The buttons come back only once the delayed click has landed. Checking at once would
            // fail, and sending the next key too early would find no open question.
            QTRY_VERIFY(!form().BtMinus->isHidden());
        }
        // Ten rounds each pose one more on top of the exercise from start-up, and the last of them
        // stays unanswered.
        QCOMPARE(StevnaroFormProbe::Asked(form()), 11);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 10);
    }

    void explanationIsEmptyWhilePosed()
    {
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        // The explanation contains the result, so it must stay blank until the question has been
        // answered.
        QVERIFY(form().LbForklaring->text().isEmpty());
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        QCOMPARE(form().LbForklaring->text(),
                 QStringLiteral("Du svarede 130°.\n"
                                "Strømmen sætter mod bagbord: hold op mod strømmen.\n"
                                "Sejl.K.rv. = 123° + 7° = 130°"));
        QTest::mouseClick(form().BtNy, Qt::LeftButton);
        QVERIFY(form().LbForklaring->text().isEmpty());
    }

    void screenReaderHearsVerdictAndExplanation()
    {
        // The events that announce the change need a platform bridge; the
        // AT-SPI check in scripts/ hears them under Xvfb.
        const auto nameOf = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        QCOMPARE(nameOf(form().Label3), QStringLiteral("Rigtigt !"));
        // The label breaks its text over three lines, while its accessible name is one line with
        // spaces in place of the breaks.
        QCOMPARE(
            nameOf(form().LbForklaring),
            QStringLiteral("Du svarede 130°. Strømmen sætter mod bagbord: hold op mod strømmen. "
                           "Sejl.K.rv. = 123° + 7° = 130°"));
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        // A new exercise must clear the name as well as the visible text, or a screen reader would
        // still read out the previous solution.
        QVERIFY(nameOf(form().LbForklaring).isEmpty());
        QTest::mouseClick(form().BtMinus, Qt::LeftButton);
        QCOMPARE(nameOf(form().Label3), QStringLiteral("Forkert !"));
    }

    void focusStartsOnNy()
    {
        form().show();
        // QApplication has no focus widget until one of its windows is active.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QCOMPARE(QApplication::focusWidget(), form().BtNy);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().BtMinus);
    }

    void enterPressesTilpas()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // A check box does not act on Return itself, so the key falls through to the window's
        // default button.
        form().CheckBox1->setFocus();
        bool shown = false;
        AnswerNextModal([&](QDialog* dialog) {
            // Comparing the pointer with the global dialog proves which dialog opened, not merely
            // that one did.
            shown = dialog == IndstilDlg;
            dialog->reject();
        });
        QTest::keyClick(&form(), Qt::Key_Return);
        QVERIFY(shown);
    }

    // Accepting the dialog poses a new exercise and normally adds one to the count: one answered,
    // one more posed and then OK gives 3. Straight after start-up the new exercise takes the place
    // of the untouched first one, so the count stays at 1.
    void tilpasCounting_data()
    {
        QTest::addColumn<int>("answerFirst");
        QTest::addColumn<int>("extraExercises");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("answered");
        QTest::addRow("right after start-up") << 0 << 0 << 1 << 0;
        QTest::addRow("with two posed") << 1 << 1 << 3 << 1;
        QTest::addRow("after answering the first") << 1 << 0 << 2 << 1;
    }
    void tilpasCounting()
    {
        QFETCH(int, answerFirst);
        QFETCH(int, extraExercises);
        if (answerFirst)
            form().BtPlus->click();
        for (int i = 0; i < extraExercises; ++i)
            form().BtNy->click();
        // Armed after the preparing clicks, which open no dialog, and just before the button that
        // does.
        AnswerNextModal([](QDialog*) { QTest::mouseClick(IndstilDlg->OKBtn, Qt::LeftButton); });
        QTest::mouseClick(form().BtIndstil, Qt::LeftButton);
        QTEST(StevnaroFormProbe::Asked(form()), "asked");
        QTEST(StevnaroFormProbe::Answered(form()), "answered");
        // Where the first exercise had been answered the buttons were hidden, so seeing them again
        // shows that a new one is posed.
        QVERIFY(!form().BtMinus->isHidden());
    }

    void tilpasCancelChangesNothingNow()
    {
        // Held as a copy, so that a change to the form's exercise could not change the value it is
        // compared with.
        const ExerciseState before = StevnaroFormProbe::Exercise(form());
        const QString caption = form().BtPlus->text();
        AnswerNextModal([](QDialog*) {
            // Button3 picks the preset before the cancel. The exercise on show and the count must
            // not react to it.
            QTest::mouseClick(IndstilDlg->Button3, Qt::LeftButton);
            QTest::mouseClick(IndstilDlg->CancelBtn, Qt::LeftButton);
        });
        form().Opgavetyper1->trigger();
        QCOMPARE(StevnaroFormProbe::Exercise(form()).FGivenCourse, before.FGivenCourse);
        QCOMPARE(form().BtPlus->text(), caption);
        QCOMPARE(StevnaroFormProbe::Asked(form()), 1);
        // The preset chosen before the cancel governs what comes next.
        for (int i = 0; i < 20; ++i) {
            // One draw could be a variation exercise by chance; twenty in a row make that unlikely
            // unless the preset is in force.
            form().BtNy->click();
            QCOMPARE(FamilyOf(StevnaroFormProbe::Exercise(form()).FExerciseType),
                     ExerciseFamily::Variation);
        }
    }

    void soundSwitchTwiceIsUnchanged()
    {
        // init left the sound off, so the test switches it on first and then expects two triggers
        // to bring it back to on.
        form().Lyd1->setChecked(true);
        form().Lyd1->trigger();
        QVERIFY(!form().Lyd1->isChecked());
        form().Lyd1->trigger();
        QVERIFY(form().Lyd1->isChecked());
    }

    void rightAnswerCountsWithSoundFolder()
    {
        // The folder gets a single sound, so the file that is played is known in advance even if
        // the choice is random.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString source = qEnvironmentVariable("STEVNARO_SOURCE_DIR") + "/sounds";
        const QStringList sounds = QDir(source).entryList({QStringLiteral("j*.wav")});
        QVERIFY(!sounds.isEmpty());
        QVERIFY(QFile::copy(source + '/' + sounds.first(), folder.filePath(sounds.first())));
        const QString previous = QDir::currentPath();
        // Sounds are looked for in the current directory, so it has to change before the answer is
        // given.
        QDir::setCurrent(folder.path());
        BoxRecorder boxes;
        form().Lyd1->setChecked(true);
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // the whole process in a folder that is about to be deleted.
        QDir::setCurrent(previous);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 1);
        // Playing the sound must not bring up a message box, whether or not the machine can play
        // it.
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(form().MediaPlayer1->FileName(), QDir(folder.path()).filePath(sounds.first()));
    }

    // Types come in pairs per family, and the topics run from 4 to 7 in the same order: type 5
    // belongs to the third pair and so gets topic 6. The last two rows use values outside 0 to 7.
    void helpFollowsTheFamilyOnShow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("anchor");
        QTest::addRow("current posed") << 1 << false << "4";
        QTest::addRow("leeway answered") << 2 << true << "5";
        QTest::addRow("variation posed") << 5 << false << "6";
        QTest::addRow("deviation answered") << 6 << true << "7";
        // No type, no family topic: the contents instead.
        QTest::addRow("no type posed") << 8 << false << "contents";
        QTest::addRow("no type answered") << 1000001 << true << "contents";
    }
    void helpFollowsTheFamilyOnShow()
    {
        QFETCH(int, type);
        QFETCH(bool, answered);
        SetHelpFileOverride(qEnvironmentVariable("STEVNARO_SOURCE_DIR") +
                            QStringLiteral("/resources/help/STEVNARO.HLP"));
        ExerciseState exercise = PlusIsRight();
        exercise.FExerciseType = static_cast<ExerciseType>(type);
        StevnaroFormProbe::Pose(form(), exercise);
        // The topic must depend on the exercise alone, so some rows ask before the answer and some
        // after it.
        if (answered)
            form().BtPlus->click();
        QTest::mouseClick(form().BitBtn1, Qt::LeftButton);
        QVERIFY(HelpViewerWindow());
        QTEST(HelpViewerWindow()->CurrentAnchor(), "anchor");
        // The override is global and not part of the form, so rebuilding the forms would not clear
        // it.
        SetHelpFileOverride(QString());
    }

    void helpMenuTopics()
    {
        SetHelpFileOverride(qEnvironmentVariable("STEVNARO_SOURCE_DIR") +
                            QStringLiteral("/resources/help/STEVNARO.HLP"));
        // Triggering the item opens topic 2, while F1 on the same item opens topic 1, so the two
        // routes must not be merged.
        form().Hjlp2->trigger();
        QCOMPARE(HelpViewerWindow()->CurrentAnchor(), QStringLiteral("2"));
        form().Indhold1->trigger();
        QCOMPARE(HelpViewerWindow()->CurrentAnchor(), QStringLiteral("contents"));

        // F1 on the highlighted usage item asks for its own topic.
        form().show();
        auto* menu = form().Hjlp1->menu();
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // F1 looks at the highlighted item, so it is highlighted here without being triggered.
        menu->setActiveAction(form().Hjlp2);
        QTest::keyClick(menu, Qt::Key_F1);
        QCOMPARE(HelpViewerWindow()->CurrentAnchor(), QStringLiteral("1"));
        // An open popup menu holds on to mouse and keyboard, so it has to close for the help
        // window to be usable.
        QVERIFY(!menu->isVisible());
        SetHelpFileOverride(QString());
    }

    // The answer controls lead to the topic of the exercise's family, the others to a topic of
    // their own. The last two rows show the difference: type 4 would give 6, but Ny and the sketch
    // box give 2.
    void f1OpensHelpForTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("anchor");
        QTest::addRow("plus, current") << "BtPlus" << 0 << "4";
        QTest::addRow("minus, deviation") << "BtMinus" << 7 << "7";
        QTest::addRow("typed field, leeway") << "EdSvar" << 2 << "5";
        QTest::addRow("Tilpas") << "BtIndstil" << 0 << "9";
        QTest::addRow("Ny") << "BtNy" << 4 << "2";
        QTest::addRow("sketch box") << "CheckBox1" << 4 << "2";
    }
    void f1OpensHelpForTheFocus()
    {
        QFETCH(QString, control);
        QFETCH(int, type);
        SetHelpFileOverride(qEnvironmentVariable("STEVNARO_SOURCE_DIR") +
                            QStringLiteral("/resources/help/STEVNARO.HLP"));
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // The typed field comes into use through this command, which must run before the field is
        // given the focus.
        if (control == QLatin1String("EdSvar"))
            form().SkrivSelv1->trigger();
        ExerciseState exercise = PlusIsRight();
        exercise.FExerciseType = static_cast<ExerciseType>(type);
        StevnaroFormProbe::Pose(form(), exercise);
        auto* focused = form().findChild<QWidget*>(control);
        QVERIFY(focused);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_F1);
        QVERIFY(HelpViewerWindow());
        QTEST(HelpViewerWindow()->CurrentAnchor(), "anchor");
        SetHelpFileOverride(QString());
    }

    // Every entry needs an access key that no other entry shares. Otherwise Alt and the letter
    // would only move between the entries instead of carrying one out.
    void trainingMenuKeys()
    {
        QSet<QChar> letters;
        for (const QAction* action : form().Traening1->menu()->actions()) {
            if (action->isSeparator())
                continue;
            const qsizetype mark = action->text().indexOf(QLatin1Char('&'));
            // The mark must be followed by a character, which also makes the at(mark + 1) below
            // valid.
            QVERIFY2(mark >= 0 && mark + 1 < action->text().size(), qPrintable(action->text()));
            // Access keys ignore case, so "&T" and "&t" would clash and are compared as one
            // letter.
            const QChar letter = action->text().at(mark + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
            letters.insert(letter);
        }
        QCOMPARE(form().SkrivSelv1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        // No other command of the window answers the same keys.
        for (const QAction* action : form().findChildren<QAction*>()) {
            if (action != form().SkrivSelv1)
                QVERIFY2(action->shortcut() != form().SkrivSelv1->shortcut(),
                         qPrintable(action->text()));
        }
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // Qt carries out neither of two commands that share a shortcut in the same window, so this
        // key press relies on the check above.
        QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(form().SkrivSelv1->isChecked());
    }

    void statisticsHelpButtonOpensItsTopic()
    {
        SetHelpFileOverride(qEnvironmentVariable("STEVNARO_SOURCE_DIR") +
                            QStringLiteral("/resources/help/STEVNARO.HLP"));
        QString anchor;
        AnswerNextModal([&anchor](QDialog* dialog) {
            StatDlg->HelpBtn->click();
            // If no viewer opened, the anchor stays empty and the comparison below fails in the
            // ordinary way, where reading through a null pointer would crash the run.
            if (HelpViewerWindow())
                anchor = HelpViewerWindow()->CurrentAnchor();
            // The dialog has to be closed here, or trigger would never return.
            dialog->reject();
        });
        form().Statistik1->trigger();
        QCOMPARE(anchor, QStringLiteral("19"));
        QVERIFY(HelpViewerWindow()->Browser->toPlainText().contains(
            QStringLiteral("Statistik og karakter")));
        SetHelpFileOverride(QString());
    }

    // The longest rule (leeway, wind ahead of the beam) beside "&Ny" and
    // "&Hjælp": set off by the style's spacing and never cut off below.
    void explanationClearOfTheButtons()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        StevnaroFormProbe::Pose(form(), PlusIsRight(3));
        form().BtMinus->click();
        QLabel* explanation = form().LbForklaring;
        // The label and the buttons may sit in different parents, so both are mapped to the form
        // before their edges are compared.
        const QRect text(explanation->mapTo(&form(), QPoint()), explanation->size());
        const int spacing = form().style()->combinedLayoutSpacing(
            QSizePolicy::PushButton, QSizePolicy::Label, Qt::Horizontal);
        for (const QPushButton* button : {form().BtNy, form().BitBtn1}) {
            const QRect face(button->mapTo(&form(), QPoint()), button->size());
            // QRect::right is the last pixel inside the rectangle, hence the extra 1. A button
            // ending at 84 and text starting at 91 have 6 free pixels between them. A style may
            // report a spacing of 0 or less, so at least one pixel is asked for.
            QVERIFY2(text.left() - face.right() - 1 >= std::max(spacing, 1),
                     qPrintable(button->objectName()));
        }
        // Wrapped text needs more height the narrower it gets, so the height needed at the present
        // width is compared with the height the label has.
        QVERIFY(explanation->heightForWidth(explanation->width()) <= explanation->height());
        QVERIFY(text.bottom() < form().height());
    }

    void missingHelpFileKeepsTheExercise()
    {
        SetHelpFileOverride(QStringLiteral("/nonexistent/STEVNARO.HLP"));
        BoxRecorder boxes;
        const QString caption = form().BtPlus->text();
        form().BitBtn1->click();
        // Exactly one message is expected, and the exercise and its count must come through the
        // failure unchanged.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().caption, QStringLiteral("Fejl"));
        QCOMPARE(form().BtPlus->text(), caption);
        QCOMPARE(StevnaroFormProbe::Asked(form()), 1);
        SetHelpFileOverride(QString());
    }

    void aboutBoxFromTheMenu()
    {
        bool shown = false;
        AnswerNextModal([&](QDialog* dialog) {
            shown = dialog == AboutBox;
            dialog->accept();
        });
        // Returns only after the handler has accepted the dialog, so the flag is settled by the
        // time it is checked.
        form().OmStevnaro1->trigger();
        QVERIFY(shown);
    }

    void closing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("statisticsShown");
        QTest::addRow("Annuler") << "CancelBtn" << false << false;
        QTest::addRow("Luk") << "LukBtn" << true << false;
        QTest::addRow("Se statistik") << "EkstraBtn" << true << true;
    }
    void closing()
    {
        QFETCH(QString, button);
        QFETCH(bool, statisticsShown);
        form().show();
        // One exercise from start-up and this one, answered correctly, give the 2, 1 and 1 that
        // must still stand at the end.
        StevnaroFormProbe::Pose(form(), PlusIsRight());
        QTest::mouseClick(form().BtPlus, Qt::LeftButton);
        bool statistics = false;
        bool onlyOk = false;
        AnswerNextModal([&](QDialog*) {
            if (button == QStringLiteral("EkstraBtn")) {
                // Only EkstraBtn leads on to a second dialog. Its handler is armed inside the
                // first one, before the click that opens it, and would be left waiting in the
                // other two rows.
                AnswerNextModal([&](QDialog* dialog) {
                    statistics = dialog == StatDlg;
                    // Shown on the way out, the statistics dialog offers OK alone, so nothing can
                    // be reset from there.
                    onlyOk = StatDlg->CancelBtn->isHidden() && StatDlg->HelpBtn->isHidden() &&
                             StatDlg->BitBtn1->isHidden() && !StatDlg->OKBtn->isHidden();
                    dialog->reject();
                });
            }
            QTest::mouseClick(StopDlg->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        form().Luk1->trigger();
        QTEST(form().isHidden(), "closed");
        // In the rows without a second dialog both flags keep their starting value of false, so
        // one expected column serves for both.
        QCOMPARE(statistics, statisticsShown);
        QCOMPARE(onlyOk, statisticsShown);
        // Nothing is reset on the way out, and nothing changes on a refusal.
        QCOMPARE(StevnaroFormProbe::Asked(form()), 2);
        QCOMPARE(StevnaroFormProbe::Answered(form()), 1);
        QCOMPARE(StevnaroFormProbe::Correct(form()), 1);
    }

    void closeBoxGoesThroughTheStopDialog()
    {
        form().show();
        bool asked = false;
        AnswerNextModal([&](QDialog* dialog) {
            asked = dialog == StopDlg;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // close returns false when the window refuses the close event, which here means that
        // Escape in the stop dialog was taken as a no.
        QVERIFY(!form().close());
        QVERIFY(asked);
        QVERIFY(form().isVisible());

        // The modal dialog took the activation with it, and the shortcut below works only in an
        // active window.
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // Cleared so that the second check cannot pass on the result of the first.
        asked = false;
        AnswerNextModal([&](QDialog* dialog) {
            asked = dialog == StopDlg;
            dialog->reject();
        });
        QTest::keyClick(&form(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(asked);
        QVERIFY(form().isVisible());
    }
};

// Supplies main with a QApplication and runs the private slots. The class is declared in a source
// file, so its moc output has to be included below it.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
