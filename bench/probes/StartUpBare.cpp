// The yardstick for start-up: a bare Qt main window with a menu and a label.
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
    if (!ShowAndReportFirstPaint(window))
        return 1;
    // scripts/startup-x.sh watches the window from outside and ends the
    // probe itself: a window gone before its drawing is seen is never timed.
    if (application.arguments().contains(QStringLiteral("--stay")))
        return application.exec();
    return 0;
}
