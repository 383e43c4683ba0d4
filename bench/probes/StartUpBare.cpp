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
    return ShowAndReportFirstPaint(window) ? 0 : 1;
}
