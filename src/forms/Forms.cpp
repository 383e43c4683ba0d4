// Start-up and shut-down of the five forms.
#include "forms/Forms.h"

#include "forms/Fabout.h"
#include "forms/FormFonts.h"
#include "forms/HelpIcon.h"
#include "forms/HelpRequest.h"
#include "forms/ProgressControl.h"
#include "forms/TIndstilDlg.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "forms/TStopDlg.h"
#include "forms/Translation.h"

#include "desktop/RawImage.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <malloc.h>

void CreateForms(const QRect& screen)
{
    StevnaroForm = new TStevnaroForm(screen);
    StevnaroForm->Progress()->RestoreSettings();
}

void DestroyForms()
{
    // The viewer may hang on one of the dialogs.
    DestroyHelpViewer();
    delete AboutBox;
    AboutBox = nullptr;
    delete StopDlg;
    StopDlg = nullptr;
    delete StatDlg;
    StatDlg = nullptr;
    delete IndstilDlg;
    IndstilDlg = nullptr;
    delete StevnaroForm;
    StevnaroForm = nullptr;
}

void PrepareStartUp()
{
    // Two heaps: the main thread's, and one that the few helper threads
    // share. A heap for each would keep its own free memory; one for all
    // would make the helpers wait for the main thread.
    mallopt(M_ARENA_MAX, 2);
    BeginFontSetUp();
}

void StartProgram()
{
    QApplication::setApplicationName(QStringLiteral("Stevnaro"));
    // The main window's close handler decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    PrepareHelpIcon();
    InstallDanishTranslation();
    LoadFormFonts();
    CreateForms();
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(LoadRawImage(QStringLiteral(":/pictures/stevnaro-icon.raw")))));
}
