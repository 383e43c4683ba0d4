// Program entry: set up the application, create the forms, run.
#include "app/StartUp.h"
#include "forms/Forms.h"
#include "forms/TStevnaroForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PrepareStartUp();
    QApplication application(argc, argv);
    StartProgram();
    StevnaroForm->show();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
