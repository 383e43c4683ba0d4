// Program entry: set up the application, create the forms, run.
#include "forms/Forms.h"
#include "forms/TStevnaroForm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stevnaro"));
    // The main window's close handler decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    QTranslator translator;
    if (translator.load(QLocale(QLocale::Danish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    CreateForms();
    StevnaroForm->show();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
