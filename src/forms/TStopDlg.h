// The stop dialog every close of the main window passes through: close,
// cancel, or see the statistics first.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TStopDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ResultClose = 1;
    static constexpr int ResultCancel = 2;
    static constexpr int ResultShowStatistics = 9;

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

    // The close box and Escape end the dialog like Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
};

extern TStopDlg* StopDlg;
