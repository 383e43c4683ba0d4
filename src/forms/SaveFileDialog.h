// The modal "save as" dialog for exports, replaceable by tests.
#pragma once

#include <QString>
#include <functional>

using SaveFileDialogHandler =
    std::function<QString(const QString& caption, const QString& suggestedPath)>;

// The file the user chose, or the empty text on cancel.
QString ChooseSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter);

// Replaces the real dialog; an empty handler restores it.
void SetSaveFileDialogHandler(SaveFileDialogHandler handler);
