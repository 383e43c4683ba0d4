// Starts like the program does, up to the first paint of the main window.
#include "FirstPaint.h"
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
    QApplication::setQuitOnLastWindowClosed(false);

    QTranslator translator;
    if (translator.load(QLocale(QLocale::Danish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    CreateForms();
    const bool painted = ShowAndReportFirstPaint(*StevnaroForm);
    DestroyForms();
    return painted ? 0 : 1;
}
