// Creation and freeing of the five forms.
#include "forms/Forms.h"

#include "forms/Fabout.h"
#include "forms/HelpRequest.h"
#include "forms/ProgressControl.h"
#include "forms/TIndstilDlg.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "forms/TStopDlg.h"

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
