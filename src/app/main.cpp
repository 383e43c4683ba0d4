// Program entry: set up the application, create the forms, run.
#include "forms/FormFonts.h"
#include "forms/Forms.h"
#include "forms/TStevnaroForm.h"
#include "forms/Translation.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stevnaro"));
    // The main window's close handler decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    InstallDanishTranslation();

    LoadFormFonts();
    CreateForms();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/about/stevnaro-icon.png")));
    StevnaroForm->show();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
