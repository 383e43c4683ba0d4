// The sound folder look-up: a missing folder is reported and replaced by one
// the user picks.
#include "support/ui/Ufiles.h"

#include "support/ui/DirectoryDialog.h"
#include "support/ui/UMessages.h"

#include <QDir>
#include <QFileInfo>

// Lists the entries of a folder by a name mask, letting the user replace a folder that does not
// exist. ListFiles settles the folder through CheckFolder before it reads anything, so an error
// box and a folder choice can open in the middle of a listing. The empty text from CheckFolder
// means the choice was cancelled: list then stays as it was and folder comes back empty.
void ListFiles(QString& folder, const QString& mask, QStringList& list)
{
    if (folder.isEmpty())
        folder = QDir::toNativeSeparators(QDir::currentPath());
    const QString pattern = mask.isEmpty() ? QStringLiteral("*.*") : mask;
    const QString checked = CheckFolder(folder);
    if (!checked.isEmpty()) {
        QDir directory(checked);
        directory.setNameFilters({pattern});
        // Without QDir::CaseSensitive the name filter ignores letter case.
        directory.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        directory.setSorting(QDir::Unsorted);
        list.append(directory.entryList());
    }
    folder = checked;
}

QString CheckFolder(const QString& folder)
{
    QString result = folder;
    // A separator already there is not doubled: with "/" as separator, "/a" and "/a/" both become
    // "/a/".
    if (!result.endsWith(QDir::separator()))
        result += QDir::separator();
    if (QFileInfo(result).isDir())
        return result;
    ShowError(QStringLiteral("Bibliotek ´") + result +
              QStringLiteral("´ ikke fundet. Angiv hvor det findes."));
    const QString chosen = ChooseDirectory(result);
    if (chosen.isEmpty())
        return QString();
    return QDir::toNativeSeparators(chosen) + QDir::separator();
}
