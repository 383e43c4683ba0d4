// The "Fremgang" window: answered and right per exercise type for this run
// and all time, the last marks, a plot of the last 30 days, this run's grade
// on both scales, export and deleting of the history.
#pragma once

#include "forms/TStevnaroDialog.h"

#include <functional>

class ProgressKeeper;
class QLabel;
class QPushButton;
class QTableWidget;
class TProgressPlotView;

class TProgressDlg : public TStevnaroDialog
{
    Q_OBJECT
public:
    // counters gives this run's posed and right exercises for the grade.
    TProgressDlg(ProgressKeeper& keeper, std::function<std::pair<int, int>()> counters,
                 QWidget* parent = nullptr);

    QLabel* LbHukommelse;
    QTableWidget* TabelTyper;
    TProgressPlotView* Plot1;
    QLabel* LbKarakter;
    QPushButton* BtEksport;
    QPushButton* BtSlet;
    QPushButton* BtLuk;

    // Fills the window from the keeper; cheap enough to run at every answer.
    void Refresh();
    void BtEksportClick();
    void BtSletClick();

private:
    // What is kept and, when memory is on but something is not, why.
    QString MemoryText() const;

    ProgressKeeper& FKeeper;
    std::function<std::pair<int, int>()> FCounters;
};
