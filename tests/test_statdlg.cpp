// The statistics dialog: its lines for given counters and how each way of
// closing it answers the caller.
#include "forms/TStatDlg.h"
#include "helpers/ModalAnswer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <limits>

namespace
{

// The order here is the order of the expected lists in showStatistics_data and of ZeroState, so a
// change to one needs the same change in the others.
QStringList Lines(const TStatDlg& dialog)
{
    return {dialog.LbNSpor->text(), dialog.LbNSvar->text(), dialog.LbNRigtig->text(),
            dialog.LbVurd->text(), dialog.LbKommentar->text()};
}

// Serves two cases: a showing with nothing posed, and the dialog after "Nulstil" has reset it.
// Just the first line has text.
const QStringList ZeroState = {QStringLiteral("Du er blevet stillet 0 spørgsmål."), QString(),
                               QString(), QString(), QString()};

} // namespace

class TestStatDlg : public QObject
{
    Q_OBJECT
private slots:
    void showStatistics_data();
    void showStatistics();
    void labelsFitTheirText();
    void linesStayClearOfTheButtons_data();
    void linesStayClearOfTheButtons();
    void showStatisticsClearsReset();
    void closing_data();
    void closing();
};

// Each row gives the three counters and the five lines they must produce. The rows cover the
// edges: a posed count of zero or less, an unknown answered count, and the best and worst results.
void TestStatDlg::showStatistics_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("right");
    QTest::addColumn<QStringList>("lines");

    QTest::addRow("nothing posed") << 0 << 0 << 0 << ZeroState;
    // A posed count below zero is still printed as it is, but the other four lines stay empty even
    // though 3 answered and 3 right were passed.
    QTest::addRow("negative posed")
        << -1 << 3 << 3
        << QStringList{QStringLiteral("Du er blevet stillet -1 spørgsmål."), QString(), QString(),
                       QString(), QString()};
    QTest::addRow("all right")
        << 10 << 10 << 10
        << QStringList{QStringLiteral("Du er blevet stillet 10 spørgsmål."),
                       QStringLiteral("Du har svaret på 10 af dem."),
                       QStringLiteral("Du har svaret rigtigt på 10 af de stillede spørgsmål."),
                       QStringLiteral("Så din karakter er nu : 13"),
                       QStringLiteral("Du er den perfekte stevnarist!")};
    QTest::addRow("none right")
        << 5 << 4 << 0
        << QStringList{QStringLiteral("Du er blevet stillet 5 spørgsmål."),
                       QStringLiteral("Du har svaret på 4 af dem."),
                       QStringLiteral("Du har svaret rigtigt på 0 af de stillede spørgsmål."),
                       QStringLiteral("Så din karakter er nu : 00"),
                       QStringLiteral("Jeg håber ikke jeg kommer ud at sejle med dig!")};
    // What "&Statistik" shows before the first answer.
    QTest::addRow("right after start-up")
        << 1 << 0 << 0
        << QStringList{QStringLiteral("Du er blevet stillet 1 spørgsmål."),
                       QStringLiteral("Du har svaret på 0 af dem."),
                       QStringLiteral("Du har svaret rigtigt på 0 af de stillede spørgsmål."),
                       QStringLiteral("Så din karakter er nu : 00"),
                       QStringLiteral("Jeg håber ikke jeg kommer ud at sejle med dig!")};
    // An answered count of -1 blanks the second line alone. The grade and the remark are still
    // given, here 7 for 1 right out of 3 posed.
    QTest::addRow("answered count unknown")
        << 3 << -1 << 1
        << QStringList{QStringLiteral("Du er blevet stillet 3 spørgsmål."), QString(),
                       QStringLiteral("Du har svaret rigtigt på 1 af de stillede spørgsmål."),
                       QStringLiteral("Så din karakter er nu : 7"),
                       QStringLiteral("Ikke helt godt, men det skal nok komme med lidt arbejde")};
}

void TestStatDlg::showStatistics()
{
    QFETCH(int, asked);
    QFETCH(int, answered);
    QFETCH(int, right);
    QFETCH(QStringList, lines);

    TStatDlg dialog;
    // A full showing first, so lines left over from it would show.
    dialog.ShowStatistics(7, 7, 6);
    dialog.ShowStatistics(asked, answered, right);
    QCOMPARE(Lines(dialog), lines);
}

void TestStatDlg::labelsFitTheirText()
{
    TStatDlg dialog;
    dialog.ShowStatistics(1, 1, 1);
    // Kept as a number because the next showing resizes the same label.
    const int shortWidth = dialog.LbNSpor->width();
    dialog.ShowStatistics(1000000, 1, 1);
    QVERIFY(dialog.LbNSpor->width() > shortWidth);
    // Growing is not enough by itself: the label must also reach the width its new text asks for.
    QVERIFY(dialog.LbNSpor->width() >= dialog.LbNSpor->sizeHint().width());
}

void TestStatDlg::linesStayClearOfTheButtons_data()
{
    QTest::addColumn<int>("count");
    QTest::addRow("a few") << 10;
    QTest::addRow("a thousand") << 1000;
    QTest::addRow("a million") << 1000000;
    // 2147483647, ten digits, is the longest positive count an int can hold and so gives the
    // widest count lines.
    QTest::addRow("the largest count") << std::numeric_limits<int>::max();
}

void TestStatDlg::linesStayClearOfTheButtons()
{
    QFETCH(int, count);
    TStatDlg dialog;
    // One value for all three counters makes the three count lines long together, and everything
    // right gives the grade and remark of a perfect score.
    dialog.ShowStatistics(count, count, count);
    for (const QLabel* label :
         {dialog.LbNSpor, dialog.LbNSvar, dialog.LbNRigtig, dialog.LbVurd, dialog.LbKommentar}) {
        // QRect::right() is the last column inside the label, x + width - 1. The strict comparison
        // thus lets a label end right beside the button but not share a column with it.
        QVERIFY2(label->geometry().right() < dialog.OKBtn->x(), qPrintable(label->text()));
        // The whole text is drawn, not cut off.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    }
}

void TestStatDlg::showStatisticsClearsReset()
{
    TStatDlg dialog;
    // Stands in for a reset from an earlier showing. The flag has to be cleared when the dialog is
    // filled again, or a caller that reuses the dialog would see the old request once more.
    dialog.FResetRequested = true;
    dialog.ShowStatistics(4, 4, 2);
    QVERIFY(!dialog.FResetRequested);
}

void TestStatDlg::closing_data()
{
    // A button to click, else a key to press, else the close box.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("reset");

    // The results are the dialog's own codes: 1 for OK, 2 for leaving without a choice and 4 for a
    // reset. Note that 2 is not QDialog::Rejected, which is 0, so Escape and the close box must be
    // mapped to it as well as the Cancel button.
    QTest::addRow("OK") << "OKBtn" << 0 << 1 << false;
    QTest::addRow("Cancel") << "CancelBtn" << 0 << 2 << false;
    QTest::addRow("Nulstil") << "BitBtn1" << 0 << 4 << true;
    QTest::addRow("Enter") << "" << int(Qt::Key_Return) << 1 << false;
    QTest::addRow("Escape") << "" << int(Qt::Key_Escape) << 2 << false;
    QTest::addRow("close box") << "" << 0 << 2 << false;
}

void TestStatDlg::closing()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(bool, reset);

    TStatDlg dialog;
    dialog.ShowStatistics(10, 10, 10);
    // Taken before the dialog runs, to tell afterwards whether closing it changed the lines.
    const QStringList shown = Lines(dialog);
    QWidget* focus = nullptr;
    const int ended = ExecWith(dialog, [&] {
        // Read while the dialog is open and before it is told to end, so this is the focus the
        // user meets.
        focus = dialog.focusWidget();
        EndLikeStudent(dialog, button, key);
    });
    QCOMPARE(focus, dialog.OKBtn);
    QCOMPARE(ended, result);
    QCOMPARE(dialog.FResetRequested, reset);
    // A reset rewrites the lines in the dialog itself, not just the flag; the other ways out leave
    // them as they were.
    QCOMPARE(Lines(dialog), reset ? ZeroState : shown);
}

QTEST_MAIN(TestStatDlg)
#include "test_statdlg.moc"
