// A worked task in a window of its own: the givens, the ship's deviation
// table, a field for each value to find, the marks with the mistake named,
// and the right working once checked. The task and its marking come from
// src/exercise; the panel shows them and forwards what is typed.
#pragma once

#include "exercise/DeviationCurve.h"
#include "exercise/Mistakes.h"
#include "forms/AnswerRows.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

struct PanelTask {
    std::vector<std::string> givens;
    DeviationCurve table;
    // The values to find, in working order.
    std::vector<std::string> names;
    std::function<std::vector<StepMark>(const std::vector<int>&)> mark;
    std::vector<std::string> worked;
};

class TTaskPanel : public QWidget, public TAnswerRows
{
    Q_OBJECT
public:
    // countName names what the counts count: "Pejlinger", "Opgaver".
    TTaskPanel(const QString& countName, QWidget* parent = nullptr);

    QList<QLabel*> LbGivet;
    QTableWidget* TbDeviation;
    QLabel* LbTaeller;
    QLabel* LbGennemregning;

    void ShowTask(const PanelTask& task);
    // Checks the typed values; an entry that is not a course checks nothing.
    void BtRetClick();
    bool Checked() const { return FChecked; }

signals:
    void NewRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelTask FTask;
    QString FCountName;
    bool FChecked = false;
    int FTasks = 0;
    int FTasksRight = 0;

    void ShowCounts();
};
