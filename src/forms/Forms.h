// Creates and frees the program's five forms: the main window at start-up,
// each dialog when the program first needs it.
#pragma once

#include <QRect>

// The main window; its creation poses the first exercise before any dialog
// exists. The layout follows the given screen (default: primary).
void CreateForms(const QRect& screen = QRect());
// Frees the main window and every dialog made so far.
void DestroyForms();

// The dialog behind form (IndstilDlg, StatDlg, StopDlg, AboutBox), made on
// the first call. Nothing a user sees depends on when a dialog is made, and
// start-up is quicker without them.
template <typename Form> Form& Created(Form*& form)
{
    if (form == nullptr)
        form = new Form();
    return *form;
}

// What the program does before it creates the application object: the
// heaps for its threads, and fontconfig's set-up begun beside the application's.
void PrepareStartUp();

// Everything the program does between creating the application object and
// showing its main window: name, Danish texts, form fonts, the forms, icon.
void StartProgram();
