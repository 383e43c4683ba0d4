// Reports where an installed program finds its help file and sounds. The
// install test copies it beside the installed program and runs it there.
#include "forms/HelpRequest.h"
#include "support/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QDir sounds(QDir(InstalledDataFolder()).filePath(QStringLiteral("sounds")));
    QTextStream out(stdout);
    out << "help=" << FindHelpFile() << '\n'
        << "sounds=" << sounds.path() << '\n'
        << "right=" << sounds.entryList({QStringLiteral("j*.wav")}, QDir::Files).size() << '\n'
        << "wrong=" << sounds.entryList({QStringLiteral("n*.wav")}, QDir::Files).size() << '\n';
    return 0;
}
