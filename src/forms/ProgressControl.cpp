// The memory commands of the training menu: they gather the switches from
// the windows, hand answers to the keeper and open the progress window.
#include "forms/ProgressControl.h"

#include "desktop/Clock.h"
#include "desktop/CoreTypes.h"
#include "forms/ProgressHost.h"
#include "forms/TProgressDlg.h"
#include "progress/ProgressKeeper.h"
#include "support/Leitner.h"
#include "support/Random.h"
#include "support/ui/MessageBox.h"
#include "support/ui/UMessages.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

// Ties three menu actions to a ProgressKeeper and to the main window, seen through FHost.
// RestoreSettings needs an exercise already on show, since it compares that exercise's type with
// the restored ticks. From then on, changes of the switches meet in ScheduleSave, which gathers
// them with Collect into one delayed write. Answers go straight to the keeper, and a storage fault
// waits there until ReportFault takes it.
TProgressControl::TProgressControl(QWidget* window, TProgressHost& host, QMenu* trainingMenu)
    : QObject(window), FWindowParent(window), FHost(host),
      FKeeper(new ProgressKeeper(ProgressKeeper::DefaultDataFolder(),
                                 ProgressKeeper::DefaultSettingsPath(), this))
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

    // Connected to triggered, which setChecked does not emit: Apply can tick HuskFremgang1 without
    // running its click handler and switching memory on a second time.
    connect(HuskFremgang1, &QAction::triggered, this, &TProgressControl::HuskFremgang1Click);
    connect(Fremgang1, &QAction::triggered, this, &TProgressControl::Fremgang1Click);
}

TProgressControl::~TProgressControl() = default;

// The counterpart of Apply: a setting added to KeptSettings must be handled in both, or it is lost
// between runs.
KeptSettings TProgressControl::Collect() const
{
    const WindowSwitches switches = FHost.Switches();
    KeptSettings settings;
    settings.sound = switches.sound;
    settings.sketch = switches.sketch;
    settings.types = FHost.TickedTypes();
    settings.adaptive = OevFejl1->isChecked();
    settings.typed = switches.typed;
    return settings;
}

void TProgressControl::Apply(const KeptSettings& settings)
{
    HuskFremgang1->setChecked(true);
    FHost.SetSwitches({settings.sound, settings.sketch, settings.typed});
    FHost.SetTickedTypes(settings.types);
    OevFejl1->setChecked(settings.adaptive);
}

void TProgressControl::RestoreSettings()
{
    if (const std::optional<KeptSettings> settings = FKeeper->Restore()) {
        Apply(*settings);
        // The first exercise was drawn from all eight types before the
        // remembered choice was known.
        if (!settings->types[FHost.ExerciseTypeOnShow()])
            FHost.PoseForChosenTypes();
    }
    // Followed only after Apply, so putting the settings back does not itself schedule a write.
    FHost.FollowSwitches([this] { ScheduleSave(); });
    connect(OevFejl1, &QAction::toggled, this, [this] { ScheduleSave(); });
    if (FKeeper->Remembering())
        FollowTypeBoxes();
}

// The type dialog is made when first needed; while memory is off nothing is
// saved, so its ticks are followed from the moment memory is on.
void TProgressControl::FollowTypeBoxes()
{
    // Reached each time memory is turned on. Without the flag, turning it off and on again would
    // register a second callback; the first one stays, and ScheduleSave ignores it while memory is
    // off.
    if (FFollowingTypes)
        return;
    FFollowingTypes = true;
    FHost.FollowTickedTypes([this] { ScheduleSave(); });
}

// Several boxes change at once ("&Alle"); one write covers them all.
void TProgressControl::ScheduleSave()
{
    if (!FKeeper->Remembering() || FSavePending)
        return;
    FSavePending = true;
    // Runs once the current event is handled, so Collect reads the final state: if eight boxes
    // change in one go, the first call sets the flag, seven return early and one write follows.
    // The flag is cleared first, so a change made during the write can schedule another.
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
    // Refreshed before the report, so a fault met while the window is filled is told by this same
    // click.
    RefreshWindow();
    ReportFault();
}

void TProgressControl::RecordAnswer(const ExerciseState& exercise, int answer, bool right,
                                    AnswerMode mode)
{
    // Neither refreshes the window nor reports, unlike RecordChain; a fault stays with the keeper
    // until the next ReportFault.
    FKeeper->Record(ExerciseAnswer(exercise, answer, right, mode, ToCore(Now())));
}

void TProgressControl::RecordChain(const ChainResult& result)
{
    // The clock is read once, before the loop, so every step of the chain carries the same time.
    for (const AnswerRecord& record : ChainAnswers(result, ToCore(Now())))
        FKeeper->Record(record);
    RefreshWindow();
    ReportFault();
}

void TProgressControl::ReportFault()
{
    const QString fault = FKeeper->TakeFault();
    if (!fault.isEmpty())
        ShowError(fault);
}

ExerciseType TProgressControl::PickExerciseType()
{
    if (!OevFejl1->isChecked())
        return FHost.DrawEvenly();
    // TypesToDraw may tick all types when none is ticked, so the pick has something to choose
    // from.
    const QList<ExerciseType> ticked = FHost.TypesToDraw();
    const std::vector<int> types(ticked.begin(), ticked.end());
    return static_cast<ExerciseType>(WeightedPick(types, FKeeper->TypeWeights(), Random));
}

void TProgressControl::Fremgang1Click()
{
    if (!FWindow)
        FWindow = new TProgressDlg(
            *FKeeper, [this] { return FHost.Counters(); }, FWindowParent);
    else
        FWindow->Refresh();
    FWindow->ShowInFront();
    // Filling the window may be what found that the history cannot be kept.
    ReportFault();
}

void TProgressControl::RefreshWindow()
{
    // A hidden window is skipped, as Fremgang1Click refreshes it before showing it again.
    if (FWindow && FWindow->isVisible())
        FWindow->Refresh();
}
