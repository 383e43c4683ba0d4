// Starts like the program does, up to the first paint of the main window.
#include "FirstPaint.h"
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
    QApplication::setQuitOnLastWindowClosed(false);

    InstallDanishTranslation();
    LoadFormFonts();
    CreateForms();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/about/stevnaro-icon.png")));
    const bool painted = ShowAndReportFirstPaint(*StevnaroForm);
    DestroyForms();
    return painted ? 0 : 1;
}
