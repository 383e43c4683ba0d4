// The window "Omsvajning": the deviation found on eight headings from the
// compass bearings of a transit or a distant object, row by row.
#pragma once

#include "exercise/Swinging.h"

#include "forms/TWorkWindow.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

class TSwingingForm : public TWorkWindow
{
    Q_OBJECT
public:
    explicit TSwingingForm(QWidget* parent = nullptr);

    QList<QLabel*> LbGivet;
    QList<QLabel*> LbRaekke;
    QList<QLineEdit*> EdDeviation;
    QList<QLabel*> LbMaerke;
    QLabel* LbBesked;
    QPushButton* BtRet;
    QPushButton* BtNy;
    QLabel* LbTaeller;
    QLabel* LbGennemregning;

    const SwingingTask& CurrentTask() const { return FTask; }
    void NewTask();
    // Checks the typed deviations; an entry that is not one checks nothing.
    void BtRetClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    int HelpTopicShown() const override;

private:
    void ShowCounts();

    SwingingTask FTask;
    bool FChecked = false;
    int FRows = 0;
    int FRowsRight = 0;
};
