#include "forms/FormFonts.h"

#include <QDir>
#include <QFontDatabase>

void LoadFormFonts()
{
    // fonts-wine ships Tahoma and System outside fontconfig's search path;
    // without them the verdict's substitute face is too wide for the picture
    // area. Its MS Sans Serif holds bitmap sizes only, so fontconfig's
    // substitute serves better there.
    const QDir folder(QStringLiteral("/usr/share/wine/fonts"));
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "system.ttf"}) {
        const QString path = folder.filePath(QLatin1String(file));
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}
