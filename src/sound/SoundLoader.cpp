// Looks for the sound plugin in the installed folder, then in the build tree,
// and keeps the first one that loads for the rest of the run.
#include "sound/SoundLoader.h"

#include "sound/SoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace
{
QStringList FolderOverride;
bool Searched = false;
TSoundBackendFactory* Factory = nullptr;
} // namespace

QStringList SoundPluginFolders()
{
    if (!FolderOverride.isEmpty())
        return FolderOverride;
    return {QDir(QCoreApplication::applicationDirPath())
                .filePath(QStringLiteral(STEVNARO_PLUGIN_RELATIVE_DIR)),
            QStringLiteral(STEVNARO_BUILD_PLUGIN_DIR)};
}

QString SoundPluginFileName()
{
    return QStringLiteral(STEVNARO_SOUND_PLUGIN_FILE);
}

TSoundBackendFactory* SoundBackendFactory()
{
    if (Searched)
        return Factory;
    Searched = true;
    for (const QString& folder : SoundPluginFolders()) {
        // The library stays loaded when the loader goes: nothing unloads it.
        QPluginLoader loader(QDir(folder).filePath(SoundPluginFileName()));
        Factory = qobject_cast<TSoundBackendFactory*>(loader.instance());
        if (Factory != nullptr)
            break;
    }
    return Factory;
}

void SetSoundPluginFolders(const QStringList& folders)
{
    FolderOverride = folders;
    Searched = false;
    Factory = nullptr;
}
