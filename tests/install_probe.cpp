// Reports where an installed program finds its help file, sounds and sound
// plugin. The install test copies it beside the installed program and runs
// it there.
#include "desktop/DataFolder.h"
#include "forms/HelpRequest.h"
#include "sound/SoundLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QDir sounds(QDir(InstalledDataFolder()).filePath(QStringLiteral("sounds")));
    // The installed folder alone, so a plugin in the build tree cannot stand in.
    const QString pluginFolder = QDir::cleanPath(SoundPluginFolders().constFirst());
    SetSoundPluginFolders({pluginFolder});
    QTextStream out(stdout);
    out << "help=" << FindHelpFile() << '\n'
        << "sounds=" << sounds.path() << '\n'
        << "right=" << sounds.entryList({QStringLiteral("j*.wav")}, QDir::Files).size() << '\n'
        << "wrong=" << sounds.entryList({QStringLiteral("n*.wav")}, QDir::Files).size() << '\n'
        << "plugin=" << pluginFolder << '\n'
        << "pluginloads=" << (SoundBackendFactory() != nullptr ? 1 : 0) << '\n';
    return 0;
}
