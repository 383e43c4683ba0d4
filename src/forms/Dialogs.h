// The dialogs the program makes on first use.
#pragma once

// The dialog behind form (IndstilDlg, StatDlg, StopDlg, AboutBox), made on
// the first call. Nothing a user sees depends on when a dialog is made, and
// start-up is quicker without them.
template <typename Form> Form& Created(Form*& form)
{
    if (form == nullptr)
        form = new Form();
    return *form;
}
