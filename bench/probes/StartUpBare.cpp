// The yardstick for start-up: a bare Qt main window with a menu and a label.
// "--size WxH" gives it another window's size, to tell what Qt itself pays
// for a window that large from what a program adds.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Program"))->addAction(QStringLiteral("&Ny"));
    window.setCentralWidget(new QLabel(QStringLiteral("Stevnaro")));
    const QStringList arguments = application.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--size"));
        at >= 0 && at + 1 < arguments.size()) {
        const QStringList sides = arguments[at + 1].split(QLatin1Char('x'));
        if (sides.size() == 2)
            window.resize(sides[0].toInt(), sides[1].toInt());
    }
    if (!ShowAndReportFirstPaint(window))
        return 1;
    // scripts/startup-x.sh watches the window from outside and ends the
    // probe itself: a window gone before its drawing is seen is never timed.
    if (arguments.contains(QStringLiteral("--stay")))
        return application.exec();
    return 0;
}
