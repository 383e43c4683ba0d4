// Starts like the program does, up to the first paint of the main window.
#include "FirstPaint.h"
#include "app/StartUp.h"
#include "forms/Forms.h"
#include "forms/TStevnaroForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PrepareStartUp();
    QApplication application(argc, argv);
    StartProgram();
    const bool painted = ShowAndReportFirstPaint(*StevnaroForm);
    DestroyForms();
    return painted ? 0 : 1;
}
