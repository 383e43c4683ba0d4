// Finds the help file and opens the help window on a topic, or tells the
// user why it cannot.
#include "forms/HelpRequest.h"

#include "desktop/DataFolder.h"
#include "forms/HelpViewer.h"
#include "support/ui/UMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace
{

const QString HelpFileName = QStringLiteral("STEVNARO.HLP");

QString HelpFileOverride;
QPointer<THelpViewer> Viewer;

QStringList HelpFileCandidates()
{
    if (!HelpFileOverride.isEmpty())
        return {HelpFileOverride};
    return {QDir(QCoreApplication::applicationDirPath()).filePath(HelpFileName),
            QDir(InstalledDataFolder()).filePath(HelpFileName),
            QDir::current().filePath(HelpFileName)};
}

// One error box when the file is missing or cannot be read.
bool HelpFileReadable(const QString& path)
{
    if (path.isEmpty()) {
        QStringList places;
        for (const QString& candidate : HelpFileCandidates())
            places.append(QDir::toNativeSeparators(candidate));
        ShowError(QStringLiteral("Hjælpen kan ikke vises, fordi hjælpefilen %1 ikke findes.\n"
                                 "Der er ledt efter:\n%2")
                      .arg(HelpFileName, places.join(QLatin1Char('\n'))));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("Hjælpen kan ikke vises, fordi hjælpefilen %1 ikke kan læses.")
                      .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

// Made on the first request, so that start-up does not pay for it. A window
// opened while a modal dialog runs belongs to that dialog, or the dialog
// would block it.
THelpViewer* ShownViewer()
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!Viewer)
        Viewer = new THelpViewer(owner);
    else if (Viewer->parentWidget() != owner)
        Viewer->setParent(owner, Qt::Window);
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
    return Viewer;
}

} // namespace

QString FindHelpFile()
{
    for (const QString& candidate : HelpFileCandidates()) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

void SetHelpFileOverride(const QString& path)
{
    HelpFileOverride = path;
}

void RequestHelpTopic(int context)
{
    const QString path = FindHelpFile();
    if (HelpFileReadable(path))
        ShownViewer()->ShowTopic(path, context);
}

void RequestHelpContents()
{
    const QString path = FindHelpFile();
    if (HelpFileReadable(path))
        ShownViewer()->ShowContents(path);
}

THelpViewer* HelpViewerWindow()
{
    return Viewer;
}

void DestroyHelpViewer()
{
    delete Viewer;
}
