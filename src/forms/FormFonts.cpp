// Adds the metric-compatible faces to the application's fonts and picks a
// scalable face where a bitmap face cannot scale.
#include "forms/FormFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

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

QFont FormFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    const QFontInfo resolved(font);
    if (qGuiApp->devicePixelRatio() != 1.0 &&
        !QFontDatabase::isSmoothlyScalable(resolved.family(), resolved.styleName())) {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    }
    return font;
}
