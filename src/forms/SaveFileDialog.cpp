// The platform's save dialog, or the handler a test put in its place.
#include "forms/SaveFileDialog.h"

#include <QFileDialog>

namespace
{
SaveFileDialogHandler& Handler()
{
    static SaveFileDialogHandler handler;
    return handler;
}
} // namespace

QString ChooseSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter)
{
    if (Handler())
        return Handler()(caption, suggestedPath);
    return QFileDialog::getSaveFileName(nullptr, caption, suggestedPath, filter);
}

void SetSaveFileDialogHandler(SaveFileDialogHandler handler)
{
    Handler() = std::move(handler);
}
