// Practice that remembers, as a student meets it: nothing on disk until
// "Husk min fremgang" is switched on; then the switches and every answer
// survive a restart; switching off asks before deleting; storage faults are
// told once and the drill goes on; the weak-points draw and the window.
#include "desktop/CoreTypes.h"
#include "exercise/ChainMarking.h"
#include "forms/Dialogs.h"
#include "forms/Forms.h"
#include "forms/ProgressControl.h"
#include "forms/SaveFileDialog.h"
#include "forms/TChainForm.h"
#include "forms/TIndstilDlg.h"
#include "forms/TProgressDlg.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "helpers/BoxRecorder.h"
#include "helpers/KnownExercises.h"
#include "helpers/ModalAnswer.h"
#include "helpers/ScriptedRandom.h"
#include "helpers/StevnaroFormProbe.h"
#include "progress/ProgressKeeper.h"
#include "progress/ProgressStore.h"
#include "support/Random.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace
{
// Passed each time the forms are created, so their placing starts from the same screen on every
// machine.
const QRect Screen1280(0, 0, 1280, 1024);

// Looks up the global at each call. Restart replaces the form, so a reference or widget pointer
// taken before it must not be used afterwards.
TStevnaroForm& Form()
{
    return *StevnaroForm;
}

TProgressControl& Control()
{
    return *Form().Progress();
}

// Poses a known exercise whose right answer is plus, then clicks plus or minus as a student would;
// the random draw plays no part in what is answered.
void AnswerOne(bool right, ExerciseType type = 0)
{
    StevnaroFormProbe::Pose(Form(), PlusIsRight(type));
    QTest::mouseClick(right ? Form().BtPlus : Form().BtMinus, Qt::LeftButton);
}

// Lists files and folders, hidden ones included, as relative paths, so even a new empty folder
// shows. Sorted because the iterator promises no order.
QStringList Entries(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// Opens a second store on the default folder and counts what is really in the file, not what the
// program holds in memory. -1 means it could not be opened and stays distinct from an empty store.
int StoredRows()
{
    ProgressStore store(ProgressKeeper::DefaultDataFolder());
    return store.Open() ? static_cast<int>(store.AllRecords().size()) : -1;
}

// Position n in the list is exercise type n, so CheckBox1 stands for type 0.
QList<bool> TickedTypes()
{
    const TIndstilDlg& dialog = Created(IndstilDlg);
    return {dialog.CheckBox1->isChecked(), dialog.CheckBox2->isChecked(),
            dialog.CheckBox3->isChecked(), dialog.CheckBox4->isChecked(),
            dialog.CheckBox5->isChecked(), dialog.CheckBox6->isChecked(),
            dialog.CheckBox7->isChecked(), dialog.CheckBox8->isChecked()};
}

// Simulates closing and starting the program within one process: what is kept in the forms is
// lost, and only what was stored comes back.
void Restart()
{
    DestroyForms();
    CreateForms(Screen1280);
}

// Triggers the menu action only when the state must change, so a repeated call does nothing.
// Switching off raises the question about deleting, which FBoxes answers with its queued reply or
// else Nej.
void SwitchMemory(bool on)
{
    if (Control().HuskFremgang1->isChecked() != on)
        Control().HuskFremgang1->trigger();
    // The switches are written once the event loop runs.
    QCoreApplication::processEvents();
}
} // namespace

// Each test, and each data row, gets its own home folder and newly created forms from init, and
// cleanup takes them down. The tests work through the real widgets and judge by the files, the
// message boxes and the texts shown.
class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void withoutMemoryNothingIsTouched();
    void remembersSwitchesAndAnswersAcrossRestart();
    void switchingOffAsksBeforeDeleting_data();
    void switchingOffAsksBeforeDeleting();
    void storageFaultIsToldOnceAndTheDrillGoesOn_data();
    void storageFaultIsToldOnceAndTheDrillGoesOn();
    void uniformDrawUnchangedWithModeOff();
    void weakTypesAreDrawnMoreOften();
    void windowShowsThisRunAndTheGrade();
    void windowExportsAndDeletesHistory();
    void checkedChainStepsAreRecorded();
    void windowTellsWhyProgressIsNotKept_data();
    void windowTellsWhyProgressIsNotKept();
    void rememberedTypesGovernTheFirstExercise_data();
    void rememberedTypesGovernTheFirstExercise();
    void exportRefusesWhatIsNotAFile_data();
    void exportRefusesWhatIsNotAFile();

private:
    // Replacing the pointer in init deletes the previous test's folder with all its contents.
    std::unique_ptr<QTemporaryDir> FHome;
    // The home's folders as a student's machine has them before the run.
    QStringList FBefore;
    // Answers every box with its default (Nej where asked) unless told.
    std::unique_ptr<BoxRecorder> FBoxes;
};

void TestProgress::init()
{
    FHome = std::make_unique<QTemporaryDir>();
    QVERIFY(FHome->isValid());
    // Both variables must be set before the forms are created, since the progress code finds its
    // folders through them; otherwise a test could touch the user's own files.
    qputenv("XDG_DATA_HOME", FHome->filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", FHome->filePath(QStringLiteral("config")).toLocal8Bit());
    QVERIFY(QDir(FHome->path()).mkpath(QStringLiteral("data")));
    QVERIFY(QDir(FHome->path()).mkpath(QStringLiteral("config")));
    // Taken after the two folders are made, so they belong to the starting state and anything
    // further was written by the program.
    FBefore = Entries(FHome->path());
    // In place before the forms exist, so a box raised during start-up is answered and does not
    // block the run.
    FBoxes = std::make_unique<BoxRecorder>();
    CreateForms(Screen1280);
    // The design starts with this ticked. Unticking it gives later tests a state they can tell
    // from the default after a restart.
    Form().Lyd1->setChecked(false);
}

void TestProgress::cleanup()
{
    // The forms go first, while the recorder can still answer a box raised as they close.
    DestroyForms();
    FBoxes.reset();
    // The handler is global and tests install lambdas holding references to their own locals, so
    // it must not outlive the test.
    SetSaveFileDialogHandler({});
}

void TestProgress::withoutMemoryNothingIsTouched()
{
    // Answers types 0 to 5 once each, wrong for 0 and 3, so both outcomes are tried without
    // memory.
    for (int n = 0; n < 6; ++n)
        AnswerOne(n % 3 != 0, n % ExerciseTypeCount);
    Form().BtNyClick();
    Form().Lyd1->trigger();
    Form().Skitse1->trigger();
    Control().OevFejl1->trigger();
    Form().BtNyClick();
    // Armed before the click that opens the dialog, because that click does not return until the
    // dialog is closed.
    AnswerNextModal([](QDialog*) {
        Created(IndstilDlg).Button3Click();
        QTest::mouseClick(Created(IndstilDlg).OKBtn, Qt::LeftButton);
    });
    Form().BtIndstilClick();
    AnswerNextModal([](QDialog* dialog) { dialog->reject(); });
    Form().Statistik1Click();
    Control().Fremgang1->trigger();
    QVERIFY(Control().Window()->isVisible());
    Control().Window()->close();
    // Writes are put off until the event loop runs; without this turn a forbidden one could come
    // after the check.
    QCoreApplication::processEvents();
    QCOMPARE(Entries(FHome->path()), FBefore);
    QCOMPARE(FBoxes->boxes.size(), 0);

    // And the next start is the design's.
    Restart();
    // Each of these was changed above, so the design's values show that nothing was carried over.
    QVERIFY(!Control().HuskFremgang1->isChecked());
    QVERIFY(Form().Lyd1->isChecked());
    QVERIFY(!Form().CheckBox1->isChecked());
    QVERIFY(!Control().OevFejl1->isChecked());
    QCOMPARE(TickedTypes(), QList<bool>(ExerciseTypeCount, true));
    QCOMPARE(Entries(FHome->path()), FBefore);
}

void TestProgress::remembersSwitchesAndAnswersAcrossRestart()
{
    // Switched on first, so the changes that follow are made while they are being kept.
    SwitchMemory(true);
    Form().Skitse1->trigger();
    Created(IndstilDlg).Button1Click();
    Control().OevFejl1->trigger();
    QCoreApplication::processEvents();
    AnswerOne(true, 0);
    AnswerOne(false, 1);
    AnswerOne(true, 1);

    Restart();
    QVERIFY(Control().HuskFremgang1->isChecked());
    QVERIFY(!Form().Lyd1->isChecked());
    QVERIFY(Form().CheckBox1->isChecked());
    QVERIFY(Form().Skitse1->isChecked());
    // The form is not shown in this test, so isVisible would be false; isVisibleTo asks whether
    // the panel would show along with it.
    QVERIFY(Form().Panel2->isVisibleTo(&Form()));
    QVERIFY(Control().OevFejl1->isChecked());
    // Button1 leaves just types 0 and 1 ticked.
    QCOMPARE(TickedTypes(), (QList<bool>{true, true, false, false, false, false, false, false}));
    // The totals are optional, so their presence is checked before they are read: one answer of
    // type 0, and two of type 1 with one right.
    const auto totals = Control().Keeper().AllTimeTotals();
    QVERIFY(totals.has_value());
    QCOMPARE((*totals)[0].answered, 1);
    QCOMPARE((*totals)[1].answered, 2);
    QCOMPARE((*totals)[1].right, 1);
    // The store opened at the first need after the restart, not at start-up.
    AnswerOne(true, 0);
    // Three answers from before the restart and one after it.
    QCOMPARE(StoredRows(), 4);

    // The restored run keeps following the type boxes.
    Created(IndstilDlg).Button3Click();
    QCoreApplication::processEvents();
    Restart();
    QCOMPARE(TickedTypes(), (QList<bool>{false, false, false, false, true, true, false, false}));
}

void TestProgress::switchingOffAsksBeforeDeleting_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("filesKept");
    QTest::addRow("Nej keeps the files") << QMessageBox::No << true;
    QTest::addRow("Ja deletes them") << QMessageBox::Yes << false;
}

void TestProgress::switchingOffAsksBeforeDeleting()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, filesKept);
    SwitchMemory(true);
    Form().Lyd1->trigger();
    AnswerOne(true);
    AnswerOne(false);

    // Queued beforehand, since the box opens and is answered inside SwitchMemory.
    FBoxes->queueAnswer(answer);
    SwitchMemory(false);
    QCOMPARE(FBoxes->boxes.size(), 1);
    QCOMPARE(FBoxes->boxes[0].text, QStringLiteral("Slet den gemte fremgang?"));
    QCOMPARE(FBoxes->boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);

    const QStringList after = Entries(FHome->path());
    QCOMPARE(after.contains(QStringLiteral("data/test_progress/progress.sqlite")), filesKept);
    // After Ja the home must be exactly as before the run, the stored switches gone along with the
    // answers.
    QVERIFY(filesKept || after == FBefore);

    // Off means off: more answers and switches leave the files as they are.
    const QList<QDateTime> stamps = [&] {
        QList<QDateTime> times;
        for (const QString& entry : after)
            times.append(QFileInfo(FHome->filePath(entry)).lastModified());
        return times;
    }();
    AnswerOne(true);
    Form().Lyd1->trigger();
    Form().Skitse1->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(Entries(FHome->path()), after);
    // The list of names would not reveal a file rewritten in place, so each entry's modification
    // time is compared as well.
    for (int n = 0; n < after.size(); ++n)
        QCOMPARE(QFileInfo(FHome->filePath(after[n])).lastModified(), stamps[n]);

    Restart();
    QVERIFY(!Control().HuskFremgang1->isChecked());
    // The tick was on, then off when the run ended; finding it on shows the design's value and not
    // the last one used.
    QVERIFY(Form().Lyd1->isChecked());
    // Nej lets the history be taken up again: two answers from before, none from the time memory
    // was off, and one new give 3 rows.
    if (filesKept) {
        SwitchMemory(true);
        AnswerOne(true);
        QCOMPARE(StoredRows(), 3);
    }
}

void TestProgress::storageFaultIsToldOnceAndTheDrillGoesOn_data()
{
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<QString>("reasonStart");
    QTest::addRow("folder cannot be made") << false << QStringLiteral("mappen ");
    QTest::addRow("corrupt file") << true << QStringLiteral("filen var beskadiget og er gemt som ");
}

void TestProgress::storageFaultIsToldOnceAndTheDrillGoesOn()
{
    QFETCH(bool, corrupt);
    QFETCH(QString, reasonStart);
    const QString folder = ProgressKeeper::DefaultDataFolder();
    if (corrupt) {
        // Lays down 4096 equal bytes under the store's file name. They lack the header of an
        // SQLite database, and the known size lets the test recognise the file later.
        QVERIFY(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(ProgressStore::FileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    } else {
        // A file where the folder should be.
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        // Opening for writing creates the file, so a folder of that name can no longer be made. It
        // is closed at the end of this block, before the program looks for its folder.
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    SwitchMemory(true);
    BoxRecorder& boxes = *FBoxes;
    AnswerOne(true);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Fejl"));
    QVERIFY2(boxes.boxes[0].text.startsWith(QStringLiteral("Din fremgang kan ikke gemmes: ") +
                                            reasonStart),
             qPrintable(boxes.boxes[0].text));
    // The answer was marked as usual in spite of the fault: the minus button is hidden and the
    // verdict shown.
    QVERIFY(Form().BtMinus->isHidden());
    QCOMPARE(Form().Label3->text(), QStringLiteral("Rigtigt !"));
    AnswerOne(false);
    AnswerOne(true);
    // Two more answers meet the same fault, yet no second box appears.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(StevnaroFormProbe::Answered(Form()), 3);
    QCOMPARE(StevnaroFormProbe::Correct(Form()), 2);
    // The damaged file must survive whole under a new name. Only the fixed start of that name is
    // matched, as the rest is not known here.
    if (corrupt) {
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("progress.sqlite.beskadiget-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QFileInfo(QDir(folder).filePath(aside[0])).size(), 4096);
    }
}

void TestProgress::uniformDrawUnchangedWithModeOff()
{
    // A history that would weigh the types very differently.
    SwitchMemory(true);
    // Four right answers of type 0 against a single wrong one of type 5.
    for (int n = 0; n < 4; ++n)
        AnswerOne(true, 0);
    AnswerOne(false, 5);
    // On and off again, so the mode has been used but is off when the draws begin.
    Control().OevFejl1->trigger();
    Control().OevFejl1->trigger();

    // Seeds and then notes type, course and correction of 40 new exercises. Seeding inside the
    // lambda starts both sequences alike, and one extra random number used anywhere would shift
    // all that follow.
    const auto draws = [] {
        SeedRandom(20261215);
        QList<int> seen;
        for (int n = 0; n < 40; ++n) {
            Form().BtNyClick();
            const ExerciseState& exercise = StevnaroFormProbe::Exercise(Form());
            seen << int(exercise.FExerciseType) << exercise.FGivenCourse << exercise.FCorrection;
        }
        return seen;
    };
    const QList<int> withHistory = draws();
    // The same seed in a program that remembers nothing.
    SwitchMemory(false);
    Restart();
    QCOMPARE(draws(), withHistory);
}

void TestProgress::weakTypesAreDrawnMoreOften()
{
    // Leaves only types 0 and 1 to draw from, so the weights 1 and 16 are the whole sum.
    Created(IndstilDlg).Button1Click();
    // Type 0 climbs to box 5 (weight 1); type 1 stays in box 1 (weight 16).
    for (int n = 0; n < 4; ++n)
        AnswerOne(true, 0);
    AnswerOne(false, 1);
    // Memory is off here: the weights come from this run's answers alone.
    Control().OevFejl1->trigger();
    // A fixed seed makes the count the same from run to run.
    SeedRandom(7);
    int weak = 0;
    // A hundred times 17, so about 100 draws should fall to type 0. The limits of 60 either way
    // are some six standard deviations, while an even draw would give about 850.
    constexpr int Draws = 1700;
    for (int n = 0; n < Draws; ++n)
        weak += Control().PickExerciseType() == 1 ? 1 : 0;
    // 16 of 17 expected: 1600.
    QVERIFY2(weak > 1540 && weak < 1660, qPrintable(QString::number(weak)));
}

void TestProgress::windowShowsThisRunAndTheGrade()
{
    AnswerOne(true, 0);
    AnswerOne(false, 0);
    AnswerOne(true, 6);
    // Posed 1 + 3, right 2: 50 %, an 8, a 7 on the 7-point scale.
    Form().show();
    // The keyboard shortcut below works only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClick(&Form(), Qt::Key_F, Qt::ControlModifier);
    TProgressDlg* window = Control().Window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Fremgang"));
    // Rows are the exercise types and then the chains in row 8. Columns 1 to 3 hold this run's
    // answers, right ones and share, column 4 the all-time count, and column 7 the latest answers
    // as marks.
    QTableWidget* table = window->TabelTyper;
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("50 %"));
    // Marks stand in the order given, the oldest to the left: right, then wrong.
    QCOMPARE(table->item(0, 7)->text(), QStringLiteral("\u2713\u2717"));
    // The marks are spelled out for screen readers; a type without answers has an empty text.
    QCOMPARE(table->item(0, 7)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("1 af 2 rigtige"));
    QCOMPARE(table->item(6, 7)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("1 af 1 rigtige"));
    QCOMPARE(table->item(1, 7)->data(Qt::AccessibleTextRole).toString(), QString());
    QCOMPARE(table->item(6, 3)->text(), QStringLiteral("100 %"));
    // Chains are counted in steps.
    QCOMPARE(table->item(8, 0)->text(), QStringLiteral("Hele kæden (trin)"));
    // Without memory there is no all-time figure to show, so its column is hidden.
    QVERIFY(table->isColumnHidden(4));
    QCOMPARE(window->LbHukommelse->text(),
             QStringLiteral("Tallene gælder kun denne kørsel. Slå »Husk min fremgang« til i "
                            "menuen Træning, så gemmes din fremgang til næste gang."));
    QCOMPARE(window->LbKarakter->text(),
             QStringLiteral(
                 "Karakter for denne kørsel: 8 på 13-skalaen, svarende til 7 på 7-trinsskalaen."));

    // An answer while the window is open shows at once: 2 of 5 is 40 %.
    AnswerOne(false, 6);
    QCOMPARE(table->item(6, 7)->text(), QStringLiteral("\u2713\u2717"));
    QCOMPARE(window->LbKarakter->text(),
             QStringLiteral(
                 "Karakter for denne kørsel: 7 på 13-skalaen, svarende til 4 på 7-trinsskalaen."));

    SwitchMemory(true);
    AnswerOne(true, 6);
    // The open window follows the switch without being reopened.
    QVERIFY(!table->isColumnHidden(4));
    QCOMPARE(window->LbHukommelse->text(),
             QStringLiteral("Fremgangen gemmes. Tallene »i alt« tæller alle dine svar."));
    // Type 6 has three answers in this run but only one given with memory on, so earlier answers
    // are not added to the history afterwards.
    QCOMPARE(table->item(6, 4)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(6, 1)->text(), QStringLiteral("3"));
}

void TestProgress::windowExportsAndDeletesHistory()
{
    AnswerOne(true, 2);
    AnswerOne(false, 3);
    Control().Fremgang1->trigger();
    TProgressDlg* window = Control().Window();
    const QString target = FHome->filePath(QStringLiteral("eksport.csv"));
    // Stands in for the file dialog. It must be set before the click, which asks for a name at
    // once.
    SetSaveFileDialogHandler([&](const QString&, const QString&) { return target; });
    QTest::mouseClick(window->BtEksport, Qt::LeftButton);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The header, two answers, and the empty piece after the last line break.
    QCOMPARE(lines.size(), 4);
    // The file begins with the UTF-8 byte order mark, directly followed by the first heading.
    QVERIFY(lines[0].startsWith("\xEF\xBB\xBFTidspunkt;"));
    // The factor as the panel showed it.
    QVERIFY(
        lines[1].contains(";Sejl.K.rv. til St.K.rv.;;123;Afdr.(N\xC3\x98);7;130;130;ja;knapper"));
    // The wrong answer, 116, is exported as given and marked nej.
    QVERIFY(lines[2].contains(";116;nej;knapper"));

    BoxRecorder& boxes = *FBoxes;
    // Declining must leave the counts alone; only the Ja below empties them.
    boxes.queueAnswer(QMessageBox::No);
    QTest::mouseClick(window->BtSlet, Qt::LeftButton);
    QCOMPARE(window->TabelTyper->item(2, 1)->text(), QStringLiteral("1"));
    boxes.queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(window->BtSlet, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(window->TabelTyper->item(2, 1)->text(), QStringLiteral("0"));
    QCOMPARE(window->TabelTyper->item(3, 7)->text(), QString());
    // The Parts' own counters are not the history.
    QCOMPARE(StevnaroFormProbe::Answered(Form()), 2);
}

void TestProgress::checkedChainStepsAreRecorded()
{
    SwitchMemory(true);
    Form().HeleKaeden1->trigger();
    auto* chains = Form().findChild<TChainForm*>();
    QVERIFY(chains);
    // A hand-made result sent by the signal alone, so the stored values can be checked against
    // known ones: a right first step and a wrong second one.
    ChainResult result;
    result.steps = {
        {"Sejl.K.rv.", 90, 71, 71, true, true, false, "Strømmen sætter mod 180° med 2,0 knob"},
        {"St.K.rv.", 71, 66, 60, false, false, false, "Vinden kommer fra NV, afdrift 5°"}};
    emit chains->ChainChecked(result);
    const QList<AnswerRecord> rows = Control().Keeper().History();
    // Each step of a chain becomes a record of its own.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].kind, ChainStepKind);
    QCOMPARE(ToQt(rows[0].stepName), QStringLiteral("Sejl.K.rv."));
    // The correction is derived from the step: 71 less 90.
    QCOMPARE(rows[0].correction, -19.0);
    QCOMPARE(ToQt(rows[0].factorText), QStringLiteral("Strømmen sætter mod 180° med 2,0 knob"));
    QCOMPARE(rows[1].answer, 60);
    QVERIFY(!rows[1].right);
    QCOMPARE(rows[1].mode, AnswerMode::Chain);
    // One of the two steps was right.
    QCOMPARE(Control().Keeper().RunTotals()[ChainStepKind].right, 1);
    // The Parts' counters are not the chains'.
    QCOMPARE(StevnaroFormProbe::Answered(Form()), 0);

    // A chain checked in its window keeps each step's givens as shown.
    for (QLineEdit* field : chains->EdKurs)
        field->setText(QStringLiteral("000"));
    chains->BtRetClick();
    // Skips the two records from the result sent by hand above.
    const QList<AnswerRecord> checked = Control().Keeper().History().mid(2);
    QCOMPARE(checked.size(), 4);
    QStringList givens;
    for (const AnswerRecord& row : checked)
        givens.append(ToQt(row.factorText).section(QLatin1Char(' '), 0, 0));
    // Sorted so that the check does not depend on the order of the steps.
    givens.sort();
    QCOMPARE(givens,
             (QStringList{QStringLiteral("Deviationstabellen"), QStringLiteral("Misvisning"),
                          QStringLiteral("Strømmen"), QStringLiteral("Vinden")}));
}

void TestProgress::windowTellsWhyProgressIsNotKept_data()
{
    QTest::addColumn<bool>("foundByWindow");
    QTest::addRow("the window finds the fault") << true;
    QTest::addRow("an answer found it before") << false;
}

void TestProgress::windowTellsWhyProgressIsNotKept()
{
    QFETCH(bool, foundByWindow);
    SwitchMemory(true);
    // Makes sure there is a stored history to damage.
    AnswerOne(true, 3);
    // Between two runs the history is damaged.
    DestroyForms();
    QFile file(QDir(ProgressKeeper::DefaultDataFolder()).filePath(ProgressStore::FileName));
    // The forms are already gone, so nothing holds the store open while its contents are replaced,
    // and closing the file puts the new bytes in place before the program starts again.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    CreateForms(Screen1280);
    // The switch is kept apart from the history, so it is still on although the database is
    // ruined.
    QVERIFY(Control().HuskFremgang1->isChecked());

    BoxRecorder& boxes = *FBoxes;
    if (!foundByWindow) {
        // In this row the answer meets the fault first, and opening the window must not tell it
        // again.
        AnswerOne(false, 3);
        QCOMPARE(boxes.boxes.size(), 1);
    }
    Control().Fremgang1->trigger();
    // Told at once, and once.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Fejl"));
    const QString reasonStart = QStringLiteral("filen var beskadiget og er gemt som ");
    QVERIFY2(boxes.boxes[0].text.startsWith(QStringLiteral("Din fremgang kan ikke gemmes: ") +
                                            reasonStart),
             qPrintable(boxes.boxes[0].text));
    TProgressDlg* window = Control().Window();
    // The window repeats the box's reason and adds that the figures are for this run only.
    const QString memory = window->LbHukommelse->text();
    QVERIFY2(memory.startsWith(QStringLiteral("Fremgangen gemmes ikke: ") + reasonStart),
             qPrintable(memory));
    QVERIFY(memory.endsWith(QStringLiteral(". Tallene gælder kun denne kørsel.")));
    QVERIFY(window->TabelTyper->isColumnHidden(4));

    // The drill goes on, counted for this run, and nothing more is said.
    AnswerOne(true, 3);
    // Answers of this run count even if they could not be stored: two when one was given before
    // the window opened, otherwise one. The answer from before the damage is not among them.
    QCOMPARE(window->TabelTyper->item(3, 1)->text(), foundByWindow ? "1" : "2");
    QCOMPARE(window->LbHukommelse->text(), memory);
    QCOMPARE(boxes.boxes.size(), 1);
}

void TestProgress::rememberedTypesGovernTheFirstExercise_data()
{
    QTest::addColumn<bool>("remember");
    // Chooses the button below: 1 ticks types 0 and 1, any other value types 4 and 5.
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("firstType");
    // Every draw is 0: the first exercise is drawn as type 0 from all eight.
    QTest::addRow("no stored choice: the start as designed") << false << 3 << 0;
    // With only types 4 and 5 ticked, a draw of 0 picks the first of them, so the type 0 exercise
    // drawn at the start must give way to type 4.
    QTest::addRow("type 0 not among the remembered") << true << 3 << 4;
    QTest::addRow("type 0 among the remembered") << true << 1 << 0;
}

void TestProgress::rememberedTypesGovernTheFirstExercise()
{
    QFETCH(bool, remember);
    QFETCH(int, ticked);
    QFETCH(int, firstType);
    // Off is how a new form starts, so the row without memory changes nothing here.
    SwitchMemory(remember);
    TIndstilDlg& dialog = Created(IndstilDlg);
    // "Strøm" only, or "Misvisning" only.
    if (ticked == 1)
        dialog.Button1Click();
    else
        dialog.Button3Click();
    // Lets the put-off write of the choice happen before the forms are destroyed.
    QCoreApplication::processEvents();

    // Restart's two steps are written out because the scripted draws must be in place before the
    // new forms pose their first exercise.
    DestroyForms();
    ScriptedRandom draws;
    CreateForms(Screen1280);
    // The remembered choice must govern the exercise already waiting, not just the next one drawn.
    QCOMPARE(int(Form().ExerciseTypeOnShow()), firstType);
    // Replaced before it was answered, it is posed once.
    QCOMPARE(StevnaroFormProbe::Asked(Form()), 1);
    QCOMPARE(Form().LbOpgave->text(),
             firstType == 4 ? QStringLiteral("Misvisning") : QStringLiteral("Strøm"));
}

void TestProgress::exportRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::addRow("a named pipe") << true;
    QTest::addRow("a folder") << false;
}

void TestProgress::exportRefusesWhatIsNotAFile()
{
    QFETCH(bool, pipe);
    AnswerOne(true, 2);
    const QString target = FHome->filePath(QStringLiteral("eksport.csv"));
    // Opening a pipe for writing waits until someone reads from it, so an export that did not
    // check the target first would hang here.
    QVERIFY(pipe ? ::mkfifo(QFile::encodeName(target).constData(), 0600) == 0
                 : QDir().mkdir(target));
    // Taken with the target already there, so the later comparison shows only what the export adds
    // or removes.
    const QStringList before = Entries(FHome->path());
    Control().Fremgang1->trigger();
    SetSaveFileDialogHandler([&](const QString&, const QString&) { return target; });
    QTest::mouseClick(Control().Window()->BtEksport, Qt::LeftButton);

    BoxRecorder& boxes = *FBoxes;
    // Just the refusal, naming the chosen path and asking for another.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Fejl"));
    QCOMPARE(boxes.boxes[0].text,
             QStringLiteral("%1 er ikke en almindelig fil. Historikken kan kun eksporteres til en "
                            "almindelig fil; vælg et andet navn.")
                 .arg(target));
    struct stat status {
    };
    // Asks the system for the target's kind, to show that it was not replaced by an ordinary file.
    QVERIFY(::stat(QFile::encodeName(target).constData(), &status) == 0);
    QVERIFY(pipe ? S_ISFIFO(status.st_mode) : S_ISDIR(status.st_mode));
    // Nor may a half-written export be left beside it.
    QCOMPARE(Entries(FHome->path()), before);
}

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
