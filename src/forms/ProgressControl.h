// The training menu's memory commands and the progress window: keeps the
// switches and the history while the student asks for it, records every
// answer, and draws the next type by the Leitner boxes when asked to.
#pragma once

#include "exercise/ExerciseType.h"
#include "history/AnswerRecord.h"
#include "progress/KeptSettings.h"

#include <QObject>

class ProgressKeeper;
class QAction;
class QMenu;
class QWidget;
class TProgressDlg;
class TProgressHost;
struct ChainResult;
struct ExerciseState;

class TProgressControl : public QObject
{
    Q_OBJECT
public:
    // Adds the commands to the training menu of window, seen through host.
    // Nothing is read or written yet.
    TProgressControl(QWidget* window, TProgressHost& host, QMenu* trainingMenu);
    ~TProgressControl() override;

    QAction* HuskFremgang1;
    QAction* OevFejl1;
    QAction* Fremgang1;

    // After the main window's first exercise: puts back the switches of a
    // run that remembered, then follows every change of them.
    void RestoreSettings();

    void RecordAnswer(const ExerciseState& exercise, int answer, bool right, AnswerMode mode);
    // Every step of a checked chain, as its own row.
    void RecordChain(const ChainResult& result);
    // Tells the first storage fault of the run, once.
    void ReportFault();
    ExerciseType PickExerciseType();

    ProgressKeeper& Keeper() { return *FKeeper; }
    // The window, once it has been opened.
    TProgressDlg* Window() const { return FWindow; }

    void HuskFremgang1Click();
    void Fremgang1Click();
    // Brings an open window up to date with the counters and history.
    void RefreshWindow();

private:
    KeptSettings Collect() const;
    void Apply(const KeptSettings& settings);
    void ScheduleSave();
    void FollowTypeBoxes();

    QWidget* FWindowParent;
    TProgressHost& FHost;
    ProgressKeeper* FKeeper;
    TProgressDlg* FWindow = nullptr;
    bool FSavePending = false;
    bool FFollowingTypes = false;
};
