// The memory commands of the training menu: they gather the switches from
// the windows, hand answers to the keeper and open the progress window.
#include "forms/ProgressControl.h"

#include "exercise/ChainMarking.h"
#include "exercise/ExerciseTexts.h"
#include "forms/Forms.h"
#include "forms/TIndstilDlg.h"
#include "forms/TProgressDlg.h"
#include "forms/TStevnaroForm.h"
#include "progress/Leitner.h"
#include "progress/ProgressKeeper.h"
#include "support/Clock.h"
#include "support/Random.h"
#include "support/ui/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QTimer>

namespace
{
QList<QCheckBox*> TypeBoxes()
{
    const TIndstilDlg& dialog = Created(IndstilDlg);
    return {dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3, dialog.CheckBox4,
            dialog.CheckBox5, dialog.CheckBox6, dialog.CheckBox7, dialog.CheckBox8};
}
} // namespace

AnswerRecord ExerciseAnswer(const ExerciseState& exercise, int answer, bool right, RecordMode mode)
{
    AnswerRecord record;
    record.time = Now().toLocalTime();
    record.kind = static_cast<int>(exercise.FExerciseType);
    record.givenCourse = exercise.FGivenCourse;
    record.factorText = TextsFor(exercise).factor;
    record.correction = exercise.FCorrection;
    record.rightCourse = exercise.FRightCourse;
    record.answer = answer;
    record.right = right;
    record.mode = mode;
    return record;
}

TProgressControl::TProgressControl(TStevnaroForm* form, QMenu* trainingMenu,
                                   std::function<std::pair<int, int>()> counters)
    : QObject(form), FForm(form),
      FKeeper(new ProgressKeeper(ProgressKeeper::DefaultDataFolder(),
                                 ProgressKeeper::DefaultSettingsPath(), this)),
      FCounters(std::move(counters))
{
    HuskFremgang1 = trainingMenu->addAction(QStringLiteral("&Husk min fremgang"));
    HuskFremgang1->setObjectName(QStringLiteral("HuskFremgang1"));
    HuskFremgang1->setCheckable(true);
    OevFejl1 = trainingMenu->addAction(QStringLiteral("Øv &mest i det, jeg fejler i"));
    OevFejl1->setObjectName(QStringLiteral("OevFejl1"));
    OevFejl1->setCheckable(true);
    trainingMenu->addSeparator();
    Fremgang1 = trainingMenu->addAction(QStringLiteral("&Fremgang..."));
    Fremgang1->setObjectName(QStringLiteral("Fremgang1"));
    Fremgang1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));

    connect(HuskFremgang1, &QAction::triggered, this, &TProgressControl::HuskFremgang1Click);
    connect(Fremgang1, &QAction::triggered, this, &TProgressControl::Fremgang1Click);
}

TProgressControl::~TProgressControl() = default;

KeptSettings TProgressControl::Collect() const
{
    KeptSettings settings;
    settings.sound = FForm->Lyd1->isChecked();
    settings.sketch = FForm->CheckBox1->isChecked();
    const QList<QCheckBox*> boxes = TypeBoxes();
    for (int type = 0; type < 8; ++type)
        settings.types[type] = boxes[type]->isChecked();
    settings.adaptive = OevFejl1->isChecked();
    settings.typed = FForm->SkrivSelv1->isChecked();
    return settings;
}

void TProgressControl::Apply(const KeptSettings& settings)
{
    HuskFremgang1->setChecked(true);
    FForm->Lyd1->setChecked(settings.sound);
    if (FForm->CheckBox1->isChecked() != settings.sketch) {
        FForm->CheckBox1->setChecked(settings.sketch);
        FForm->CheckBox1Click();
    }
    const QList<QCheckBox*> boxes = TypeBoxes();
    for (int type = 0; type < 8; ++type)
        boxes[type]->setChecked(settings.types[type]);
    OevFejl1->setChecked(settings.adaptive);
    if (FForm->SkrivSelv1->isChecked() != settings.typed) {
        FForm->SkrivSelv1->setChecked(settings.typed);
        FForm->SkrivSelv1Click();
    }
}

void TProgressControl::RestoreSettings()
{
    if (const std::optional<KeptSettings> settings = FKeeper->Restore()) {
        Apply(*settings);
        // The first exercise was drawn from all eight types before the
        // remembered choice was known.
        if (!settings->types[FForm->ExerciseTypeOnShow()])
            FForm->PoseForChosenTypes();
    }
    const auto follow = [this] { ScheduleSave(); };
    connect(FForm->Lyd1, &QAction::toggled, this, follow);
    connect(FForm->CheckBox1, &QCheckBox::toggled, this, follow);
    connect(OevFejl1, &QAction::toggled, this, follow);
    connect(FForm->SkrivSelv1, &QAction::toggled, this, follow);
    if (FKeeper->Remembering())
        FollowTypeBoxes();
}

// The type dialog is made when first needed; while memory is off nothing is
// saved, so its boxes are followed from the moment memory is on.
void TProgressControl::FollowTypeBoxes()
{
    if (FFollowingTypes)
        return;
    FFollowingTypes = true;
    for (QCheckBox* box : TypeBoxes())
        connect(box, &QCheckBox::toggled, this, [this] { ScheduleSave(); });
}

// Several boxes change at once ("&Alle"); one write covers them all.
void TProgressControl::ScheduleSave()
{
    if (!FKeeper->Remembering() || FSavePending)
        return;
    FSavePending = true;
    QTimer::singleShot(0, this, [this] {
        FSavePending = false;
        FKeeper->SettingsChanged(Collect());
        ReportFault();
    });
}

void TProgressControl::HuskFremgang1Click()
{
    const bool on = HuskFremgang1->isChecked();
    FKeeper->SetRemembering(on, Collect());
    if (on)
        FollowTypeBoxes();
    if (!on) {
        const auto answer = ShowMessageBox(
            {QStringLiteral("Husk min fremgang"), QStringLiteral("Slet den gemte fremgang?"),
             QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
        if (answer == QMessageBox::Yes)
            FKeeper->DeleteStored();
    }
    RefreshWindow();
    ReportFault();
}

void TProgressControl::RecordAnswer(const AnswerRecord& record)
{
    FKeeper->Record(record);
}

void TProgressControl::RecordChain(const ChainResult& result)
{
    const QDateTime now = Now().toLocalTime();
    for (const ChainStepResult& step : result.steps) {
        AnswerRecord record;
        record.time = now;
        record.kind = ChainStepKind;
        record.stepName = step.stepName;
        record.givenCourse = step.givenCourse;
        record.factorText = step.factorText;
        // The signed turn from the course worked from to the right one.
        record.correction = (step.rightCourse - step.givenCourse + 540) % 360 - 180;
        record.rightCourse = step.rightCourse;
        record.answer = step.answer;
        record.right = step.right;
        record.mode = RecordMode::Chain;
        FKeeper->Record(record);
    }
    RefreshWindow();
    ReportFault();
}

void TProgressControl::ReportFault()
{
    const QString fault = FKeeper->TakeFault();
    if (!fault.isEmpty())
        ShowMessageBox({QStringLiteral("Fejl"), fault, QMessageBox::Critical, QMessageBox::Ok});
}

ExerciseType TProgressControl::PickExerciseType()
{
    TIndstilDlg& dialog = Created(IndstilDlg);
    if (!OevFejl1->isChecked())
        return dialog.PickExerciseType();
    if (!dialog.AnyChecked())
        dialog.SetAllChecked(true);
    // The checked boxes in the group's order, as the uniform draw walks them.
    const std::array<int, 8> typeWeights = FKeeper->TypeWeights();
    QList<ExerciseType> types;
    QList<int> weights;
    for (auto* box : dialog.GroupBox1->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
        if (!box->isChecked())
            continue;
        const auto type = static_cast<ExerciseType>(box->objectName().mid(8).toInt() - 1);
        types.append(type);
        weights.append(typeWeights[type]);
    }
    int total = 0;
    for (int weight : weights)
        total += weight;
    return types[WeightedIndex(weights, Random(total))];
}

void TProgressControl::Fremgang1Click()
{
    if (!FWindow)
        FWindow = new TProgressDlg(*FKeeper, FCounters, FForm);
    else
        FWindow->Refresh();
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
    // Filling the window may be what found that the history cannot be kept.
    ReportFault();
}

void TProgressControl::RefreshWindow()
{
    if (FWindow && FWindow->isVisible())
        FWindow->Refresh();
}
