// Finds the help file and opens the help window on a topic, or tells the
// user why it cannot.
#include "forms/HelpRequest.h"

#include "forms/HelpViewer.h"
#include "support/DataFolder.h"
#include "support/ui/UMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>

#include <algorithm>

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

// Centres the help window over its owner, within the owner's screen.
void PlaceOver(QWidget* viewer, const QWidget* owner)
{
    QRect frame = viewer->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height())));
    }
    viewer->move(frame.topLeft());
}

// Made on the first request, so that start-up does not pay for it. It
// belongs to the window that asked and opens over it; a window opened
// while a modal dialog runs belongs to that dialog, or the dialog would
// block it.
THelpViewer* ShownViewer()
{
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        QWidget* active = QApplication::activeWindow();
        owner = Viewer && active == Viewer ? Viewer->parentWidget() : active;
    }
    const bool moved = !Viewer || Viewer->parentWidget() != owner;
    if (!Viewer)
        Viewer = new THelpViewer(owner);
    else if (Viewer->parentWidget() != owner)
        Viewer->setParent(owner, Qt::Window);
    if (moved && owner != nullptr)
        PlaceOver(Viewer, owner);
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
