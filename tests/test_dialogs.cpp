// What every dialog shares through its base: it sits centred on the screen
// by its whole outer frame at each showing, and its first focus.
#include "forms/Fabout.h"
#include "forms/TIndstilDlg.h"
#include "forms/TStatDlg.h"
#include "forms/TStopDlg.h"
#include "helpers/ModalAnswer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

using DialogMaker = std::function<TStevnaroDialog*()>;
Q_DECLARE_METATYPE(DialogMaker)

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void centredOnScreen_data();
    void centredOnScreen();
    void centredByTheOuterFrame_data();
    void centredByTheOuterFrame();
};

void TestDialogs::centredOnScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");

    QTest::addRow("even") << QRect(0, 0, 1280, 1024) << QSize(320, 110) << QPoint(480, 457);
    // (1280 - 323) / 2 = 478.5 and (1024 - 135) / 2 = 444.5 truncate.
    QTest::addRow("odd halves truncate")
        << QRect(0, 0, 1280, 1024) << QSize(323, 135) << QPoint(478, 444);
    QTest::addRow("second screen to the right")
        << QRect(1280, 0, 800, 600) << QSize(320, 110) << QPoint(1520, 245);
    QTest::addRow("larger than the screen")
        << QRect(0, 0, 800, 600) << QSize(1000, 700) << QPoint(-100, -50);
}

void TestDialogs::centredOnScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredOnScreen(screen, outer), topLeft);
}

void TestDialogs::centredByTheOuterFrame_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<QString>("firstFocus");

    QTest::addRow("exercise types") << DialogMaker([] { return new TIndstilDlg(); }) << "OKBtn";
    QTest::addRow("statistics") << DialogMaker([] { return new TStatDlg(); }) << "OKBtn";
    QTest::addRow("stop") << DialogMaker([] { return new TStopDlg(); }) << "LukBtn";
    QTest::addRow("about") << DialogMaker([] { return new TAboutBox(); }) << "OKButton";
}

void TestDialogs::centredByTheOuterFrame()
{
    QFETCH(DialogMaker, make);
    QFETCH(QString, firstFocus);

    const std::unique_ptr<TStevnaroDialog> dialog(make());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Twice: a second showing must land where the first did.
    for (int showing = 1; showing <= 2; ++showing) {
        QRect outer;
        QRect inner;
        QString focus;
        const int ended = ExecWith(*dialog, [&] {
            outer = dialog->frameGeometry();
            inner = dialog->geometry();
            focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            dialog->reject();
        });
        QCOMPARE(ended, int(DialogResult::Cancel));
        // The frame around the client area is real, so the test shows that
        // the outer size, not the client size, is centred.
        QVERIFY(outer.contains(inner) && outer != inner);
        QCOMPARE(outer.topLeft(), CentredOnScreen(screen, outer.size()));
        QCOMPARE(dialog->OuterSize(), outer.size());
        QCOMPARE(focus, firstFocus);
    }
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
