// The installed data folder, relative to the running program.
#include "desktop/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

QString InstalledDataFolder()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(STEVNARO_DATADIR_FROM_BINDIR)));
}
