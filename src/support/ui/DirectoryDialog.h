// The modal directory selection dialog, replaceable by tests.
#pragma once

#include <QString>
#include <functional>

using DirectoryDialogHandler = std::function<QString(const QString& startFolder)>;

// The folder the user chose, or the empty text on cancel. No folder can be
// created from the dialog.
QString ChooseDirectory(const QString& startFolder);

// Replaces the real dialog; an empty handler restores it.
void SetDirectoryDialogHandler(DirectoryDialogHandler handler);
