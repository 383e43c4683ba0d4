// The yardstick for start-up: a bare Qt main window holding one label.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Stevnaro")));
    return ShowAndReportFirstPaint(window) ? 0 : 1;
}
