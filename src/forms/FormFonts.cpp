// Adds the metric-compatible faces to the application's fonts and picks a
// scalable face where a bitmap face cannot scale.
#include "forms/FormFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace
{
// fonts-wine ships Tahoma and System outside fontconfig's search path;
// without them the verdict's substitute face is too wide for the picture
// area. Its MS Sans Serif holds bitmap sizes only, so fontconfig's
// substitute serves better there.
void LoadWineFont(const char* file)
{
    const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}
} // namespace

void LoadFormFonts()
{
    LoadWineFont("system.ttf");
}

void LoadVerdictFont()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    LoadWineFont("tahomabd.ttf");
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
