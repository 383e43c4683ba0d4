// The stop dialog: its button layout and the result each way out gives.
#include "forms/TStopDlg.h"
#include "helpers/ModalAnswer.h"

#include <QPushButton>
#include <QTest>

class TestStopDlg : public QObject
{
    Q_OBJECT
private slots:
    void layOutButtons_data();
    void layOutButtons();
    void showingFollowsTheFlag_data();
    void showingFollowsTheFlag();
    void closing_data();
    void closing();
};

// The space left over is shared evenly: gap = (outerWidth - n * 89) / (n + 1) for n buttons, and
// each button starts 89 + gap after the one before. Framed with three, (323 - 267) / 4 = 14,
// giving 14, 117 and 220. Without a frame, 50 / 4 truncates to 12, giving 12, 113 and 214.
void TestStopDlg::layOutButtons_data()
{
    QTest::addColumn<bool>("showStats");
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("lukLeft");
    QTest::addColumn<int>("cancelLeft");
    QTest::addColumn<int>("ekstraLeft");

    QTest::addRow("three buttons, framed") << true << 323 << 14 << 117 << 220;
    QTest::addRow("three buttons, no frame") << true << 317 << 12 << 113 << 214;
    // 145 / 3 truncates to 48; the hidden "Se statistik" moves along unseen.
    QTest::addRow("two buttons, framed") << false << 323 << 48 << 185 << 322;
}

void TestStopDlg::layOutButtons()
{
    QFETCH(bool, showStats);
    QFETCH(int, outerWidth);
    QFETCH(int, lukLeft);
    QFETCH(int, cancelLeft);
    QFETCH(int, ekstraLeft);

    TStopDlg dialog;
    dialog.FShowStatsButton = showStats;
    dialog.LayOutButtons(outerWidth);
    QCOMPARE(dialog.LukBtn->geometry(), QRect(lukLeft, 76, 89, 27));
    // This button is 93 wide, but the steps count 89 for it too, so the gap on its right is 4
    // pixels narrower.
    QCOMPARE(dialog.CancelBtn->geometry(), QRect(cancelLeft, 76, 93, 27));
    QCOMPARE(dialog.EkstraBtn->geometry(), QRect(ekstraLeft, 76, 89, 27));
}

void TestStopDlg::showingFollowsTheFlag_data()
{
    QTest::addColumn<bool>("showStats");
    QTest::addColumn<int>("buttons");

    QTest::addRow("with statistics") << true << 3;
    QTest::addRow("without statistics") << false << 2;
}

void TestStopDlg::showingFollowsTheFlag()
{
    QFETCH(bool, showStats);
    QFETCH(int, buttons);

    TStopDlg dialog;
    QVERIFY(dialog.FShowStatsButton);
    dialog.FShowStatsButton = showStats;
    // Starts as the opposite of what is expected, and the numbers below start at -1, so the checks
    // fail if the code run inside the dialog did not set them.
    bool ekstraShown = !showStats;
    int lukLeft = -1;
    int outerWidth = -1;
    QWidget* focus = nullptr;
    const int ended = ExecWith(dialog, [&] {
        ekstraShown = dialog.EkstraBtn->isVisible();
        lukLeft = dialog.LukBtn->x();
        // The frame's width depends on the window system and is known once the dialog is on
        // screen, so the expected position is worked out from this value.
        outerWidth = dialog.frameGeometry().width();
        focus = dialog.focusWidget();
        dialog.LukBtn->click();
    });
    QCOMPARE(ended, 1);
    QCOMPARE(ekstraShown, showStats);
    QCOMPARE(lukLeft, (outerWidth - buttons * 89) / (buttons + 1));
    QCOMPARE(focus, dialog.LukBtn);
}

void TestStopDlg::closing_data()
{
    // A button to click, else a key to press, else the close box.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    // Three outcomes to tell apart: 1 closes, 2 stays, and 9 asks for the statistics. Escape and
    // the close box count as staying.
    QTest::addRow("Luk") << "LukBtn" << 0 << 1;
    QTest::addRow("Annuler") << "CancelBtn" << 0 << 2;
    QTest::addRow("Se statistik") << "EkstraBtn" << 0 << 9;
    QTest::addRow("Escape") << "" << int(Qt::Key_Escape) << 2;
    QTest::addRow("close box") << "" << 0 << 2;
}

void TestStopDlg::closing()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, result);

    TStopDlg dialog;
    const int ended = ExecWith(dialog, [&] { EndLikeStudent(dialog, button, key); });
    QCOMPARE(ended, result);
}

QTEST_MAIN(TestStopDlg)
#include "test_stopdlg.moc"
