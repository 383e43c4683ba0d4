// The statistics dialog: posed, answered and right counts with a grade, and
// the button that resets the counters.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TStatDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ResultOk = 1;
    static constexpr int ResultCancel = 2;
    static constexpr int ResultRetry = 4;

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

    // Set when "Nulstil" ended the current showing.
    bool FResetRequested = false;

    // The close box and Escape end the dialog like Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TStatDlg* StatDlg;
