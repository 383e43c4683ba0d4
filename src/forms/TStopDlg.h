// The stop dialog every close of the main window passes through: close,
// cancel, or see the statistics first.
#pragma once

#include "forms/TStevnaroDialog.h"

class QLabel;
class QPushButton;

class TStopDlg : public TStevnaroDialog
{
    Q_OBJECT
public:
    explicit TStopDlg(QWidget* parent = nullptr);

    QPushButton* LukBtn;
    QPushButton* CancelBtn;
    QPushButton* EkstraBtn;
    QLabel* Label1;

    // Whether the next showing offers "Se statistik"; the caller sets it.
    bool FShowStatsButton = false;

    void EkstraBtnClick();
    // Spreads the visible buttons evenly over a window of the given outer
    // width (frame included).
    void LayOutButtons(int outerWidth);

protected:
    void showEvent(QShowEvent* event) override;
    // The buttons follow the real outer width once the frame is known.
    void OuterSizeChanged(const QSize& outer) override;

private:
    void FormCreate();
    void FormShow();
};

extern TStopDlg* StopDlg;
