// The statistics dialog: posed, answered and right counts with a grade, and
// the button that resets the counters.
#pragma once

#include "forms/TStevnaroDialog.h"

class QLabel;
class QPushButton;

class TStatDlg : public TStevnaroDialog
{
    Q_OBJECT
public:
    explicit TStatDlg(QWidget* parent = nullptr);

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QLabel* LbNSpor;
    QLabel* LbNRigtig;
    QLabel* LbKommentar;
    QLabel* LbVurd;
    QPushButton* BitBtn1;
    QLabel* LbNSvar;

    // Fills the labels for the caller's counters; does not show the dialog.
    void ShowStatistics(int Asked, int Answered, int Right);
    void BitBtn1Click();
    // The look of the closing sequence: OK alone, for the rest of the run.
    void ShowOkButtonAlone();

    // Set when "Nulstil" ended the current showing.
    bool FResetRequested = false;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TStatDlg* StatDlg;
