// The platform's directory dialog, or the handler a test put in its place.
#include "support/ui/DirectoryDialog.h"

#include <QFileDialog>

namespace
{
DirectoryDialogHandler& Handler()
{
    static DirectoryDialogHandler handler;
    return handler;
}
} // namespace

QString ChooseDirectory(const QString& startFolder)
{
    if (Handler())
        return Handler()(startFolder);
    return QFileDialog::getExistingDirectory(nullptr, QString(), startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

void SetDirectoryDialogHandler(DirectoryDialogHandler handler)
{
    Handler() = std::move(handler);
}
