// A long session on the real forms: a seeded random sequence of user actions,
// with the window's state checked against a model of the counters, the
// answered state, the sketch panel and the enabled exercise types after
// every single action.
#include "forms/Dialogs.h"
#include "forms/Forms.h"
#include "forms/TIndstilDlg.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "forms/TStopDlg.h"
#include "helpers/BoxRecorder.h"
#include "helpers/ModalAnswer.h"
#include "helpers/StevnaroFormProbe.h"
#include "sound/MediaPlayer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <array>
#include <bitset>
#include <random>

namespace
{
// STEVNARO_SESSION_STEPS sets the length (scripts/soak.sh: 100,000). The
// default still draws the rarest action, at 2 in 100, about 200 times.
int ActionCount()
{
    // An unset variable or one that is not a number leaves ok false. Zero and negative values are
    // refused as well, so the session always has at least one step.
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("STEVNARO_SESSION_STEPS", &ok);
    return ok && steps > 0 ? steps : 10000;
}
// Drives the choice of actions and presets. A longer session begins with the same choices as a
// shorter one, so a step number from a failure message can be reached again.
constexpr std::uint32_t Seed = 20240615;
// The window width without and with the sketch panel, compared exactly after each action.
constexpr int NarrowWidth = 835;
constexpr int WideWidth = 1043;

using TypeSet = std::bitset<ExerciseTypeCount>;

// Values are looked up through the pairs in Weights, so the order here need not match the order
// there.
enum class Action {
    NyButton,
    NyMenu,
    AnswerPlus,
    AnswerMinus,
    SketchBox,
    SketchMenu,
    SoundSwitch,
    TilpasOk,
    TilpasCancel,
    StatisticsOk,
    StatisticsReset,
    StopCancel,
};

// The modal actions are the slow ones under the sanitizers, so they are
// drawn less often; every kind still comes up thousands of times.
constexpr std::array<std::pair<Action, double>, 12> Weights{{
    {Action::NyButton, 14},
    {Action::NyMenu, 8},
    {Action::AnswerPlus, 20},
    {Action::AnswerMinus, 20},
    {Action::SketchBox, 8},
    {Action::SketchMenu, 8},
    {Action::SoundSwitch, 8},
    {Action::TilpasOk, 4},
    {Action::TilpasCancel, 3},
    {Action::StatisticsOk, 3},
    {Action::StatisticsReset, 2},
    {Action::StopCancel, 2},
}};

const char* NameOf(Action action)
{
    switch (action) {
    case Action::NyButton:
        return "Ny button";
    case Action::NyMenu:
        return "Ny menu item";
    case Action::AnswerPlus:
        return "plus";
    case Action::AnswerMinus:
        return "minus";
    case Action::SketchBox:
        return "sketch box";
    case Action::SketchMenu:
        return "sketch menu item";
    case Action::SoundSwitch:
        return "sound switch";
    case Action::TilpasOk:
        return "exercise types, OK";
    case Action::TilpasCancel:
        return "exercise types, Cancel";
    case Action::StatisticsOk:
        return "statistics, OK";
    case Action::StatisticsReset:
        return "statistics, Nulstil";
    case Action::StopCancel:
        return "stop dialog, Annuler";
    }
    // Reached only for a value outside the enum. With no default case, a compiler can warn about
    // an action that has no name.
    return "?";
}

// What the window should show, kept without looking at the window.
struct Model {
    // The start-up exercise already counts as posed.
    int asked = 1;
    int answered = 0;
    int correct = 0;
    bool answeredState = false;
    bool sketchChecked = false;
    // Kept apart from sketchChecked because an answer shows the panel even with the box unchecked,
    // and the next exercise puts it back to what the box says.
    bool panelShown = false;
    bool soundOn = true;
    // Filled from the dialog in initTestCase; after that only the model's own rules change it.
    TypeSet enabled;
    // The types the exercise on show was drawn from; the start-up exercise
    // comes from all eight.
    TypeSet drawnFrom = TypeSet().set();

    void NewExercise()
    {
        // Drawing with no type enabled first enables all of them. This must precede the copy to
        // drawnFrom, or no type would be accepted for the new exercise.
        if (enabled.none())
            enabled.set();
        // A copy is needed because cancelling the dialog changes the enabled types but keeps the
        // exercise on show. After Button1 and Cancel, an exercise of type 5 remains valid until
        // the next one is drawn.
        drawnFrom = enabled;
        ++asked;
        answeredState = false;
        panelShown = sketchChecked;
    }
};

// The presets of the exercise-type dialog and the types each leaves enabled;
// "&Alle" has no fixed set.
struct Preset {
    const char* button;
    // The rightmost character is bit 0, so 00001100 sets types 2 and 3, which are CheckBox3 and
    // CheckBox4. An empty set marks the button whose effect depends on the current state.
    TypeSet types;
};
const std::array<Preset, 7> Presets{{
    {"Button1", TypeSet("00000011")},
    {"Button2", TypeSet("00001100")},
    {"Button3", TypeSet("00110000")},
    {"Button4", TypeSet("11000000")},
    {"Button5", TypeSet("01010101")},
    {"Button6", TypeSet("10101010")},
    {"BitBtn1", TypeSet()},
}};

TypeSet CheckedTypes(const TIndstilDlg& dialog)
{
    TypeSet types;
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type) {
        // Boxes are numbered from 1 and types from 0, so CheckBox1 lands in bit 0.
        const auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(type + 1));
        types[type] = box->isChecked();
    }
    return types;
}

QString Mismatch(const char* what, const QString& shown, const QString& expected)
{
    return QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(what), shown, expected);
}

// Also takes the bool checks, whose values then appear as 0 or 1 in the message.
QString Mismatch(const char* what, long long shown, long long expected)
{
    return Mismatch(what, QString::number(shown), QString::number(expected));
}
} // namespace

class TestLongSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomActionsKeepTheWindowConsistent();

private:
    // Usable only between CreateForms and DestroyForms, since it dereferences the global pointer.
    TStevnaroForm& form() { return *StevnaroForm; }
    void Perform(Action action, std::mt19937& random);
    void Tilpas(bool confirm, std::mt19937& random);
    void Statistics(bool reset);
    QString BrokenInvariant() const;
    void CheckSoundStarted();

    QTemporaryDir m_soundFolder;
    QString m_previousFolder;
    Model m_model;
    bool m_hasOutputDevice = false;
    int m_soundsStarted = 0;
    // What went wrong inside an action or its modal dialog, checked once the
    // action is over.
    QString m_actionProblem;
};

void TestLongSession::initTestCase()
{
    // One right and one wrong sound in the current folder, so the sound
    // step finds, decodes and starts a sound on every verdict with sound on.
    QVERIFY(m_soundFolder.isValid());
    const QDir shipped(qEnvironmentVariable("STEVNARO_SOURCE_DIR") + QStringLiteral("/sounds"));
    for (const QString& mask : {QStringLiteral("j*.wav"), QStringLiteral("n*.wav")}) {
        // Sorted by name, so the same file is taken on each run.
        const QStringList sounds = shipped.entryList({mask}, QDir::Files, QDir::Name);
        QVERIFY2(!sounds.isEmpty(), qPrintable(shipped.path()));
        QVERIFY(
            QFile::copy(shipped.filePath(sounds.first()), m_soundFolder.filePath(sounds.first())));
    }
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_soundFolder.path()));
    SoundFolderRight.clear();
    SoundFolderWrong.clear();
    // Without an output device playback cannot be expected to start, so CheckSoundStarted is then
    // not called.
    m_hasOutputDevice = !QMediaDevices::defaultAudioOutput().isNull();

    CreateForms(QRect(0, 0, 1280, 1024));
    form().show();
    // The mouse clicks that follow need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    // The design state of the dialog, which is made when first needed.
    m_model.enabled = CheckedTypes(Created(IndstilDlg));
}

void TestLongSession::cleanupTestCase()
{
    DestroyForms();
    // The current folder is set back before m_soundFolder is destroyed, which removes the
    // temporary directory.
    QDir::setCurrent(m_previousFolder);
}

void TestLongSession::randomActionsKeepTheWindowConsistent()
{
    // Lives for the whole session, so a message box from any step is recorded and reported at the
    // end of that step.
    BoxRecorder boxes;
    std::mt19937 random(Seed);
    std::array<double, Weights.size()> weights{};
    for (std::size_t i = 0; i < Weights.size(); ++i)
        weights[i] = Weights[i].second;
    // The distribution scales the weights by their sum, so they need not add up to 100. Index i
    // here is index i in Weights.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());

    // Checked before the first action, so that a wrong start-up state is not blamed on step 1.
    QString broken = BrokenInvariant();
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("at start-up: ") + broken));
    const int steps = ActionCount();
    for (int step = 1; step <= steps; ++step) {
        const Action action = Weights[pick(random)].first;
        m_actionProblem.clear();
        Perform(action, random);
        // Lets posted events such as layout and resize requests take effect before the window is
        // measured.
        QCoreApplication::processEvents();
        // A problem noted during the action comes first, because the model may no longer match the
        // window after it and would only report a consequence.
        broken = m_actionProblem.isEmpty() ? BrokenInvariant() : m_actionProblem;
        if (broken.isEmpty() && !boxes.boxes.isEmpty())
            broken = QStringLiteral("a message box came up: ") + boxes.boxes.first().text;
        // Stops at the first broken step, as later ones would start from a state the model no
        // longer describes.
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2 (%3): %4")
                                                  .arg(Seed)
                                                  .arg(step)
                                                  .arg(QLatin1String(NameOf(action)), broken)));
    }
    // The sound step got as far as opening a sound, and with an output
    // device it started every one.
    QVERIFY(!form().MediaPlayer1->FileName().isEmpty());
    // Guards against a session in which the sound check was never reached.
    if (m_hasOutputDevice)
        QVERIFY(m_soundsStarted > 0);
}

void TestLongSession::CheckSoundStarted()
{
    const TMediaPlayer& player = *form().MediaPlayer1;
    // Looks at the player straight after the click, before Perform returns, since a short sound
    // could be over later. A failure is noted and not counted as started.
    if (player.Error() != 0 || !player.IsPlaying())
        m_actionProblem = QStringLiteral("the verdict sound did not start: error %1, %2")
                              .arg(player.Error())
                              .arg(player.ErrorMessage());
    else
        ++m_soundsStarted;
}

// Performs the action on the real window and then applies its expected effect to the model. The
// two are compared afterwards by BrokenInvariant, not here.
void TestLongSession::Perform(Action action, std::mt19937& random)
{
    switch (action) {
    case Action::NyButton:
        QTest::mouseClick(form().BtNy, Qt::LeftButton);
        m_model.NewExercise();
        return;
    case Action::NyMenu:
        form().Ny1->trigger();
        m_model.NewExercise();
        return;
    case Action::AnswerPlus:
    case Action::AnswerMinus: {
        const bool minus = action == Action::AnswerMinus;
        // The model is left unchanged in this case, so a key that still counted as an answer would
        // show up as a wrong counter.
        if (m_model.answeredState) {
            // The buttons are gone; the keys must do nothing now.
            QTest::keyClick(&form(), minus ? Qt::Key_Minus : Qt::Key_Plus);
            return;
        }
        // Read before the click, while the exercise is still unanswered. Plus is right when
        // FMinusIsRight is false, because minus is then false too and the two are equal.
        const bool right = StevnaroFormProbe::Exercise(form()).FMinusIsRight == minus;
        QTest::mouseClick(minus ? form().BtMinus : form().BtPlus, Qt::LeftButton);
        ++m_model.answered;
        m_model.correct += right ? 1 : 0;
        m_model.answeredState = true;
        m_model.panelShown = true;
        const QString verdict = right ? QStringLiteral("Rigtigt !") : QStringLiteral("Forkert !");
        // The sound is looked at only when the verdict text is right, so the first problem is the
        // one reported.
        if (form().Label3->text() != verdict)
            m_actionProblem = Mismatch("the verdict", form().Label3->text(), verdict);
        else if (m_model.soundOn && m_hasOutputDevice)
            CheckSoundStarted();
        return;
    }
    case Action::SketchBox:
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        m_model.sketchChecked = !m_model.sketchChecked;
        // The panel follows the box even after an answer. If an answer showed it with the box
        // unchecked, one click checks the box and keeps it, and a second hides it.
        m_model.panelShown = m_model.sketchChecked;
        return;
    case Action::SketchMenu:
        form().Skitse1->trigger();
        m_model.sketchChecked = !m_model.sketchChecked;
        m_model.panelShown = m_model.sketchChecked;
        return;
    case Action::SoundSwitch:
        form().Lyd1->trigger();
        m_model.soundOn = !m_model.soundOn;
        return;
    case Action::TilpasOk:
    case Action::TilpasCancel:
        Tilpas(action == Action::TilpasOk, random);
        return;
    case Action::StatisticsOk:
    case Action::StatisticsReset:
        Statistics(action == Action::StatisticsReset);
        return;
    case Action::StopCancel:
        // Set up before the trigger, because the command returns only after the modal dialog has
        // ended.
        AnswerNextModal([this](QDialog* dialog) {
            if (dialog != StopDlg)
                m_actionProblem = QStringLiteral("Luk1 did not show the stop dialog");
            QTest::mouseClick(StopDlg->CancelBtn, Qt::LeftButton);
        });
        form().Luk1->trigger();
        // Annuler must end the stop dialog alone and leave the main window visible.
        if (m_actionProblem.isEmpty() && !form().isVisible())
            m_actionProblem = QStringLiteral("the window closed after Annuler");
        return;
    }
}

void TestLongSession::Tilpas(bool confirm, std::mt19937& random)
{
    // The bounds are inclusive, so 0 to 6 covers the seven presets.
    const Preset& preset = Presets[std::uniform_int_distribution<std::size_t>(0, 6)(random)];
    const bool fromButton = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    // Runs while the dialog is open, when the model still holds the old types. The boxes are
    // compared with them before the preset is clicked, which also shows that the previous changes
    // were kept.
    AnswerNextModal([this, &preset, confirm](QDialog* dialog) {
        if (dialog != IndstilDlg)
            m_actionProblem = QStringLiteral("Tilpas did not show the exercise-type dialog");
        else if (CheckedTypes(*IndstilDlg) != m_model.enabled)
            m_actionProblem = Mismatch(
                "the checked types", QString::fromStdString(CheckedTypes(*IndstilDlg).to_string()),
                QString::fromStdString(m_model.enabled.to_string()));
        QTest::mouseClick(IndstilDlg->findChild<QPushButton*>(QLatin1String(preset.button)),
                          Qt::LeftButton);
        QTest::mouseClick(confirm ? IndstilDlg->OKBtn : IndstilDlg->CancelBtn, Qt::LeftButton);
    });
    if (fromButton)
        QTest::mouseClick(form().BtIndstil, Qt::LeftButton);
    else
        form().Opgavetyper1->trigger();

    // Models the click on the preset for both endings. The button without a fixed set empties a
    // full set and fills any other: from 00000011 it gives all eight, and from there none.
    if (preset.types.any())
        m_model.enabled = preset.types;
    else if (m_model.enabled.all())
        m_model.enabled.reset();
    else
        m_model.enabled.set();
    // Cancel keeps the changed boxes but draws no new exercise, so the counters and the exercise
    // on show stay as they were.
    if (!confirm)
        return;
    // Confirming while the only posed exercise is unanswered replaces it instead of adding one: 1
    // goes to 0 and NewExercise makes it 1 again. Once it is answered, or with more posed, the
    // count goes up as usual, for example from 3 to 4.
    if (m_model.asked == 1 && !m_model.answeredState)
        m_model.asked = 0;
    m_model.NewExercise();
}

void TestLongSession::Statistics(bool reset)
{
    AnswerNextModal([this, reset](QDialog* dialog) {
        // Built while the dialog is open, from the count before a reset changes it.
        const QString posed =
            QStringLiteral("Du er blevet stillet %1 spørgsmål.").arg(m_model.asked);
        if (dialog != StatDlg)
            m_actionProblem = QStringLiteral("Statistik did not show the statistics dialog");
        else if (StatDlg->LbNSpor->text() != posed)
            m_actionProblem = Mismatch("the posed count", StatDlg->LbNSpor->text(), posed);
        QTest::mouseClick(reset ? StatDlg->BitBtn1 : StatDlg->OKBtn, Qt::LeftButton);
    });
    form().Statistik1->trigger();
    if (reset) {
        // An unanswered exercise stays on show after a reset and still counts as posed, so the
        // count restarts at 1. If it was already answered, it restarts at 0 and the next exercise
        // becomes the first.
        m_model.asked = m_model.answeredState ? 0 : 1;
        m_model.answered = 0;
        m_model.correct = 0;
    }
}

// Returns a description of the first difference found, or an empty string when window and model
// agree.
QString TestLongSession::BrokenInvariant() const
{
    const TStevnaroForm& window = *StevnaroForm;
    if (QApplication::activeModalWidget() != nullptr)
        return QStringLiteral("a modal dialog is still open");

    const ExerciseState& exercise = StevnaroFormProbe::Exercise(*StevnaroForm);
    // The right course must match the text of the button that counts as right, even while its
    // label is hidden.
    const QPushButton* rightButton = exercise.FMinusIsRight ? window.BtMinus : window.BtPlus;
    if (window.LbRigtigValue->text() != rightButton->text())
        return Mismatch("the right course", window.LbRigtigValue->text(), rightButton->text());

    // The answer buttons are hidden once an answer is given, so this one serves as the window's
    // own sign of the answered state; the other widgets are then checked against it.
    const bool answered = window.BtMinus->isHidden();
    if (answered != m_model.answeredState)
        return Mismatch("the answered state", answered, m_model.answeredState);
    if (window.BtPlus->isHidden() != answered || window.LbRigtigValue->isHidden() == answered ||
        window.Label3->isHidden() == answered)
        return QStringLiteral("the answer buttons, right course and verdict disagree");

    if (StevnaroFormProbe::Asked(window) != m_model.asked)
        return Mismatch("FAsked", StevnaroFormProbe::Asked(window), m_model.asked);
    if (StevnaroFormProbe::Answered(window) != m_model.answered)
        return Mismatch("FAnswered", StevnaroFormProbe::Answered(window), m_model.answered);
    if (StevnaroFormProbe::Correct(window) != m_model.correct)
        return Mismatch("FCorrect", StevnaroFormProbe::Correct(window), m_model.correct);
    // Independent of the model: the counts never contradict each other.
    const int posedAndUnanswered = StevnaroFormProbe::Asked(window) - (answered ? 0 : 1);
    if (posedAndUnanswered < StevnaroFormProbe::Answered(window) ||
        StevnaroFormProbe::Answered(window) < StevnaroFormProbe::Correct(window))
        return QStringLiteral("posed %1, answered %2, right %3 contradict each other")
            .arg(StevnaroFormProbe::Asked(window))
            .arg(StevnaroFormProbe::Answered(window))
            .arg(StevnaroFormProbe::Correct(window));

    // Equal values mean a conflict here, because one side says hidden and the other shown.
    if (window.Panel2->isHidden() == m_model.panelShown)
        return Mismatch("the sketch panel shown", !window.Panel2->isHidden(), m_model.panelShown);
    const int width = m_model.panelShown ? WideWidth : NarrowWidth;
    if (window.width() != width)
        return Mismatch("the window width", window.width(), width);
    if (window.CheckBox1->isChecked() != m_model.sketchChecked ||
        window.Skitse1->isChecked() != m_model.sketchChecked)
        return QStringLiteral("the sketch box and menu item disagree");
    if (window.Lyd1->isChecked() != m_model.soundOn)
        return Mismatch("the sound switch", window.Lyd1->isChecked(), m_model.soundOn);

    // The range is tested first because indexing a bitset beyond its size is undefined. The
    // comparison uses drawnFrom, since the enabled types may have changed after this exercise was
    // drawn.
    if (exercise.FExerciseType >= ExerciseTypeCount || !m_model.drawnFrom[exercise.FExerciseType])
        return Mismatch("the exercise type", QString::number(exercise.FExerciseType),
                        QStringLiteral("one of ") +
                            QString::fromStdString(m_model.drawnFrom.to_string()));
    return QString();
}

QTEST_MAIN(TestLongSession)
#include "test_longsession.moc"
